#ifndef DEVICETYPENAMES_H
#define DEVICETYPENAMES_H

// The names of the device-type codes that devices report. Header only: the queue library,
// the update tool and the self-update each compile it, so there is one table.

namespace DeviceTypeNames {

struct Entry
{
    int code;
    const char *name;
};

inline const Entry *table(int *count)
{
    static const Entry entries[] = {
        {0x200000, "KELTGADEPRO"},   {0x216100, "KELTZORTA"},      {0x220000, "HALVOMESK"},
        {0x221000, "KELTDEWO"},      {0x230000, "DRUMEPAV"},       {0x230100, "DRUMEPAVKET"},
        {0x230101, "RAMPO"},         {0x230102, "NERKA"},          {0x230106, "NERKASUT"},
        {0x240000, "DRUMECOBE"},     {0x240100, "DRUMELUN"},       {0x240200, "DRUMEHESK"},
        {0x240300, "DRUMEWIRT"},     {0x240400, "DRUMEJANDO"},     {0x250000, "DRUMEPROLUN"},
        {0x250100, "LISKO"},         {0x250200, "PELDA"},          {0x280000, "HALVOJUVRA"},
        {0x280100, "YIRRA"},         {0x290000, "HALVOJUVRAPRO"},  {0x290100, "BOSHE"},
        {0x290200, "HALVOJUVRAPROVIN"}, {0x2B0000, "HUNZE"},       {0x2C0100, "KIMBU"},
        {0x2C0101, "DRAVO"},         {0x2C0102, "LOPRA"},          {0x310000, "DRUMENOLB"},
        {0x320000, "HALVORULO"},     {0x320001, "HALVORULOBEK"},   {0x320002, "HALVORULOVINKO"},
        {0x320003, "HALVORULODAP"},  {0x320004, "HALVORULOVIN"},   {0x321000, "JURLA"},
        {0x321001, "GISKO"},         {0x353100, "KELTFESH"},       {0x353101, "KELTLUMO"},
        {0x353102, "KELTBRAV"},      {0x400000, "WEMBA"},          {0x400100, "Brupa"},
        {0x410000, "FROPA"},         {0x410100, "pebro"},          {0x410101, "WENZO"},
        {0x410102, "KASTU"},         {0x410103, "pebro+"},         {0x628000, "PIRNHOBRAPRO"},
        {0x628200, "ZENKA"},         {0x629000, "WUVO"},           {0x700000, "HALVOFENDA"},
        {0x800000, "HALVOJUVRALIN"}, {-1, "UnknownType"},
    };
    *count = int(sizeof(entries) / sizeof(entries[0]));
    return entries;
}

// The name of `code`, or nullptr when the table does not hold it.
inline const char *nameOf(int code)
{
    int n = 0;
    const Entry *e = table(&n);
    for (int i = 0; i < n; ++i)
        if (e[i].code == code)
            return e[i].name;
    return nullptr;
}

// The one name a loaded translation may replace.
inline bool isTranslated(int code) { return code == 0x290200; }

} // namespace DeviceTypeNames

#endif
