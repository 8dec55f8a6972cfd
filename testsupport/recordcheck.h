#ifndef TESTSUPPORT_RECORDCHECK_H
#define TESTSUPPORT_RECORDCHECK_H

#include <QByteArray>
#include <QStringList>

#include <cstring>
#include <functional>
#include <memory>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace testsupport {

// One plain member of a parameter record, seen as raw bytes, with the bytes that
// a new record holds there. A member without a default keeps its value when the
// record is reset.
template <typename R> struct RecordField
{
    QByteArray name;
    std::function<char *(R &)> at;
    int size;
    QByteArray expected;
    bool keptByReset;
};

template <typename R> using RecordFields = std::vector<RecordField<R>>;

template <typename R, typename M>
RecordField<R> field(const char *name, M R::*member, const QByteArray &expected, bool keptByReset = false)
{
    static_assert(std::is_trivially_copyable<M>::value, "plain members only");
    return {name, [member](R &r) { return reinterpret_cast<char *>(&(r.*member)); }, int(sizeof(M)), expected,
            keptByReset};
}

// A member with no default: 0 after construction, kept by a reset.
template <typename R, typename M> RecordField<R> unset(const char *name, M R::*member)
{
    return field(name, member, QByteArray(int(sizeof(M)), '\0'), true);
}

// Bytes from..from+size of the entries `indices` of an array member, one field an
// entry: for element records with padding, whose padding bytes hold no value.
template <typename R, typename E, std::size_t N>
void addEntries(RecordFields<R> &out, const char *name, E (R::*array)[N], std::initializer_list<int> indices, int from,
                int size, const std::function<QByteArray(int)> &expected, bool keptByReset = false)
{
    for (int i : indices) {
        const QByteArray entryName = QByteArray(name) + '[' + QByteArray::number(i) + ']';
        out.push_back({entryName,
                       [array, i, from](R &r) { return reinterpret_cast<char *>(&(r.*array)[i]) + from; }, size,
                       expected(i), keptByReset});
    }
}

// Expected bytes: little-endian values of one width, then zeros up to count values.
inline QByteArray values(int width, std::initializer_list<qint64> list, int count = -1)
{
    QByteArray out;
    for (qint64 v : list)
        for (int b = 0; b < width; ++b)
            out.append(char((v >> (8 * b)) & 0xFF));
    if (count > int(list.size()))
        out.append(QByteArray(width * (count - int(list.size())), '\0'));
    return out;
}
inline QByteArray ints(std::initializer_list<qint64> list, int count = -1)
{
    return values(4, list, count);
}
inline QByteArray bytes(std::initializer_list<qint64> list, int count = -1)
{
    return values(1, list, count);
}
inline QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

// Defaults of layer i: both windows 0, 0, 1920, 1080, layer settings 0, 0, i,
// alpha 0, order i (13 ints), then `extraInts` zero ints.
inline QByteArray layerDefaults(int i, int extraInts = 0)
{
    return ints({0, 0, 1920, 1080, 0, 0, 1920, 1080, 0, 0, i, 0, i}) + zeros(4 * extraInts);
}

// A run of `count` layers 0..count-1 with their defaults.
inline QByteArray layerRun(int count, int extraInts = 0)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += layerDefaults(i, extraInts);
    return out;
}

// Both input windows 0, 0, 1920, 1080.
inline QByteArray fullHdWindows()
{
    return ints({0, 0, 1920, 1080, 0, 0, 1920, 1080});
}

// Names (and first differing byte) of the members whose bytes differ from the
// expectation; a kept member is expected to hold keptBytes when that is given.
template <typename R>
QStringList mismatches(const RecordFields<R> &fields, R &r, const std::function<QByteArray(int)> &keptBytes = {})
{
    QStringList out;
    for (int i = 0; i < int(fields.size()); ++i) {
        const RecordField<R> &f = fields[size_t(i)];
        const QByteArray actual(f.at(r), f.size);
        const QByteArray expected = f.keptByReset && keptBytes ? keptBytes(i) : f.expected;
        if (expected.size() != f.size) {
            out << QString("%1: expectation has %2 bytes, member %3").arg(QString(f.name)).arg(expected.size()).arg(f.size);
            continue;
        }
        if (actual == expected)
            continue;
        int at = 0;
        while (actual[at] == expected[at])
            ++at;
        out << QString("%1: byte %2 is %3, expected %4")
                   .arg(QString(f.name))
                   .arg(at)
                   .arg(quint8(actual[at]))
                   .arg(quint8(expected[at]));
    }
    return out;
}

// Distinct filler byte of member i.
inline QByteArray scribbleOf(int i, int size)
{
    return QByteArray(size, char(0x11 + (i * 7) % 0xE0));
}

template <typename R> void scribble(const RecordFields<R> &fields, R &r)
{
    for (int i = 0; i < int(fields.size()); ++i)
        std::memset(fields[size_t(i)].at(r), 0x11 + (i * 7) % 0xE0, size_t(fields[size_t(i)].size));
}

// Members of a whose bytes differ from b.
template <typename R> QStringList differences(const RecordFields<R> &fields, R &a, R &b)
{
    QStringList out;
    for (const RecordField<R> &f : fields)
        if (std::memcmp(f.at(a), f.at(b), size_t(f.size)) != 0)
            out << QString(f.name);
    return out;
}

// A record whose members were all overwritten and then reset holds its
// defaults again, and the members without a default keep what they held.
template <typename R> QStringList resetFaults(const RecordFields<R> &fields, const std::function<void(R &)> &reset)
{
    auto r = std::make_unique<R>();
    scribble(fields, *r);
    reset(*r);
    return mismatches(fields, *r, [&](int i) { return scribbleOf(i, fields[size_t(i)].size); });
}

// Copy construction and assignment copy every member; changing a copy leaves
// its source alone.
template <typename R> QStringList copyFaults(const RecordFields<R> &fields)
{
    auto source = std::make_unique<R>();
    scribble(fields, *source);
    auto copied = std::make_unique<R>(*source);
    auto assigned = std::make_unique<R>();
    *assigned = *source;
    QStringList out = differences(fields, *source, *copied) + differences(fields, *source, *assigned);
    for (const RecordField<R> &f : fields)
        std::memset(f.at(*copied), 0, size_t(f.size));
    auto witness = std::make_unique<R>();
    scribble(fields, *witness);
    out += differences(fields, *source, *witness);
    return out;
}

// Every fault of a record's plain members: the defaults of a record ready for use,
// a reset after every member was overwritten, and copies.
template <typename R>
QStringList recordFaults(const RecordFields<R> &fields, R &ready, const std::function<void(R &)> &reset)
{
    QStringList out;
    for (const QString &m : mismatches(fields, ready))
        out << "default " + m;
    for (const QString &m : resetFaults(fields, reset))
        out << "reset " + m;
    for (const QString &m : copyFaults(fields))
        out << "copy " + m;
    return out;
}

} // namespace testsupport

#endif
