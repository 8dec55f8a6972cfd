/*
 * Pins the byte image of model_hobraproparaEX. A new record must match a 200-byte image that is
 * zero except at the listed offsets. Member offsets in the base part, the para part and the
 * extended record are checked against fixed numbers. Copying and assignment must reproduce every
 * byte and leave the source independent of the copy.
 */
#include "model_hobraproparam.h"

#include <QtTest>

#include <cstddef>
#include <type_traits>

// The build fails if the record stops being trivially copyable, so byte-wise copying of it stays
// valid.
static_assert(std::is_trivially_copyable<model_hobraproparaEX>::value, "plain byte copies");

namespace {

QByteArray rawBytes(const model_hobraproparaEX &r)
{
    // The whole object, sizeof bytes, so a size other than 200 already fails the default-bytes
    // comparison.
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

} // namespace

class TstHobraproParam : public QObject
{
    Q_OBJECT
private slots:
    // Every byte of a new bundle that is not 0, by offset; nTimeOut is a
    // little-endian int at 152.
    void defaultBytes()
    {
        struct Byte
        {
            int offset;
            quint8 value;
        };
        // The pairs are little-endian 16-bit values: 0x80, 0x07 reads as 0x0780 = 1920, 0x38, 0x04
        // as 0x0438 = 1080, and 0xE8, 0x03 as 0x03E8 = 1000.
        const Byte nonZero[] = {
            {3, 0x80},   {4, 0x07},   // m_Split_HTotal 1920
            {7, 0x80},   {8, 0x07},   // m_Split_FirWidth 1920
            {9, 0x38},   {10, 0x04},  // m_Split_FirHeight 1080
            {11, 0x80},  {12, 0x07},  // m_Split_SecWidth
            {13, 0x38},  {14, 0x04},  // m_Split_SecHeight
            {19, 63},                 // m_OutPutFormat
            {21, 0x80},  {22, 0x07},  // custom width 1920
            {23, 0x38},  {24, 0x04},  // custom height 1080
            {25, 60},                 // custom frequency
            {59, 2},                  // m_CurSelectInput
            {60, 63},                 // m_ParaAux
            {62, 0x80},  {63, 0x07},  // m_ScreenMode_HSize 1920
            {64, 0x38},  {65, 0x04},  // m_ScreenMode_VSize 1080
            {152, 0xE8}, {153, 0x03}, // nTimeOut 1000
        };
        QByteArray expected(200, '\0');
        for (const Byte &b : nonZero)
            expected[b.offset] = char(b.value);
        const model_hobraproparaEX r;
        // Compared as spaced hex so that a failure shows which byte differs.
        QCOMPARE(rawBytes(r).toHex(' '), expected.toHex(' '));
    }

    void memberOffsets_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("expected");
        using B = model_hobraprobase;
        using P = model_hobraproPara;
        using X = model_hobraproparaEX;
        // B and P offsets are relative to their own struct. Since para starts at 57 in the record,
        // for example m_LayerGamma lies at 57 + 79 = 136 there.
        QTest::newRow("split htotal") << int(offsetof(B, m_Split_HTotal_L)) << 3;
        QTest::newRow("split vtotal") << int(offsetof(B, m_Split_VTotal_L)) << 5;
        QTest::newRow("output format") << int(offsetof(B, m_OutPutFormat_L)) << 19;
        QTest::newRow("ip") << int(offsetof(B, m_Ip)) << 29;
        QTest::newRow("hdmi colour range") << int(offsetof(B, m_De_HDMI_ColorRange)) << 56;
        QTest::newRow("input colour space") << int(offsetof(P, m_InputColorSpace_L)) << 37;
        QTest::newRow("layer chroma") << int(offsetof(P, m_LayerChroma_L)) << 65;
        QTest::newRow("layer gamma") << int(offsetof(P, m_LayerGamma)) << 79;
        QTest::newRow("layer rotation") << int(offsetof(P, m_Layer_Rotation)) << 92;
        QTest::newRow("para") << int(offsetof(X, para)) << 57;
        QTest::newRow("time-out") << int(offsetof(X, nTimeOut)) << 152;
        // nTimeOut is four bytes, 152 to 155, so the calibration data follows it directly.
        QTest::newRow("calibration") << int(offsetof(X, m_SaturatioofRed_L)) << 156;
        // With nTestPatternGrid at 197, this member spans at most 39 bytes (158 to 196), which
        // index 37 below stays inside.
        QTest::newRow("calibration tail") << int(offsetof(X, m_ColorCingibr)) << 158;
        QTest::newRow("grid pattern") << int(offsetof(X, nTestPatternGrid)) << 197;
        QTest::newRow("custom grid pattern") << int(offsetof(X, nTestPatternCustomGrid)) << 199;
    }
    void memberOffsets()
    {
        QFETCH(int, offset);
        QFETCH(int, expected);
        QCOMPARE(offset, expected);
    }

    void copyIsByteCopy()
    {
        model_hobraproparaEX r;
        r.para.m_CurSelectLayer = 7;
        r.base.m_Ip[3] = 9;
        r.m_ColorCingibr[37] = 0x55;
        model_hobraproparaEX copy = r;
        QCOMPARE(rawBytes(copy), rawBytes(r));
        // Changes to the copy in both the para and base parts must not reach the original.
        copy.para.m_LayerGamma = 3;
        copy.base.m_Ip[3] = 1;
        QCOMPARE(int(r.para.m_LayerGamma), 0);
        QCOMPARE(int(r.base.m_Ip[3]), 9);
        // Assignment makes the original byte-for-byte equal to the changed copy.
        r = copy;
        QCOMPARE(rawBytes(copy), rawBytes(r));
    }
};

QTEST_GUILESS_MAIN(TstHobraproParam)
#include "tst_hobraproparam.moc"
