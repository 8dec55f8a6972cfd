/*
 * Checks four parameter records member by member. Each *Fields function lists members with their
 * expected default bytes, and recordFaults turns each list, a new heap record and reset<R> into
 * one row of fault messages; an empty row passes. textMembers covers the Qt string members: new
 * ones are empty but not null, initParam clears them, and copies keep their own values.
 * juvraproExtension checks that the extended record keeps the base defaults, starts its extra
 * arrays at zero, and that initParam restores base fields without clearing those arrays.
 */
#include "model_juvraproparam.h"
#include "model_keltparam.h"
#include "recordcheck.h"

#include <QtTest>

using namespace testsupport;

namespace {

// Shared by both H.264 outputs; the two 16-bit values read 0x0780 = 1920 and 0x0438 = 1080.
const QByteArray kH264Head = bytes({0x80, 0x07, 0x38, 0x04, 25, 0}); // 1920, 1080, 25 as LE16

RecordFields<model_feshparam> feshFields()
{
    using R = model_feshparam;
    // Builds an accessor to byte `from` of a 13-byte array, so one array can be checked as two
    // ranges.
    auto out = [](quint8 (R::*m)[13], int from) {
        return [m, from](R &r) { return reinterpret_cast<char *>(&(r.*m)[from]); };
    };
    return {
        field("nTimeOut", &R::nTimeOut, ints({1000})),
        field("nFactoryParam", &R::nFactoryParam, bytes({1})),
        field("nWorkMode", &R::nWorkMode, bytes({0})),
        field("nDHCP", &R::nDHCP, bytes({0})),
        field("nNetwork", &R::nNetwork, zeros(44)),
        {"nH264Out1 head", out(&R::nH264Out1, 0), 6, kH264Head, false},
        {"nH264Out1 tail", out(&R::nH264Out1, 6), 7, zeros(7), true},
        {"nH264Out2 head", out(&R::nH264Out2, 0), 6, kH264Head, false},
        {"nH264Out2 tail", out(&R::nH264Out2, 6), 7, zeros(7), true},
        field("nClockAux", &R::nClockAux, zeros(6)),
        field("nClockInfo", &R::nClockInfo, zeros(8)),
        field("nWebAddressTail", &R::nWebAddressTail, zeros(2)),
    };
}

RecordFields<model_lumoparam> lumoFields()
{
    using R = model_lumoparam;
    // The same head as the H.264 outputs plus one more zero byte.
    const QByteArray hdmi = bytes({0x80, 0x07, 0x38, 0x04, 25, 0, 0});
    return {
        field("nTimeOut", &R::nTimeOut, ints({1000})),
        field("nFactoryParam", &R::nFactoryParam, bytes({1})),
        field("nWorkMode", &R::nWorkMode, bytes({0})),
        field("nNetConfMode", &R::nNetConfMode, bytes({0})),
        field("nHDMIConfMode", &R::nHDMIConfMode, bytes({0})),
        field("nNetwork", &R::nNetwork, zeros(44)),
        field("nHDMI0Url", &R::nHDMI0Url, zeros(8)),
        field("nHDMI1Url", &R::nHDMI1Url, zeros(8)),
        field("nOutputHDMI0", &R::nOutputHDMI0, hdmi),
        field("nOutputHDMI1", &R::nOutputHDMI1, hdmi),
        field("nDisplayPic", &R::nDisplayPic, bytes({0})),
    };
}

RecordFields<model_zortaproparam> zortaFields()
{
    using R = model_zortaproparam;
    return {
        field("nTimeOut", &R::nTimeOut, ints({1000})),
        field("nSerialNum", &R::nSerialNum, ints({0})),
        field("nSerialNum2", &R::nSerialNum2, ints({0})),
    };
}

RecordFields<model_juvraproparam> juvraFields()
{
    using R = model_juvraproparam;
    // One zero byte, used for every single-byte member expected to start at 0.
    const QByteArray z = bytes({0});
    return {
        field("nTimeOut", &R::nTimeOut, ints({1000})),
        field("nSerialControl", &R::nSerialControl, z),
        field("nExInputBoardType", &R::nExInputBoardType, z),
        field("nBoardAux", &R::nBoardAux, z),
        field("nDVIInputBoardType", &R::nDVIInputBoardType, z),
        field("nUSBPort", &R::nUSBPort, bytes({1})),
        field("nUSBPlayFile", &R::nUSBPlayFile, bytes({1})),
        field("nUSBPlayFile2", &R::nUSBPlayFile2, z),
        field("nUSBPlayState", &R::nUSBPlayState, z),
        field("nUSBPortValue", &R::nUSBPortValue, z),
        field("nUSBPlayType", &R::nUSBPlayType, z),
        field("nUSBPlayOrder", &R::nUSBPlayOrder, z),
        field("nBoardSelect", &R::nBoardSelect, z),
        field("nExInputPortBoard", &R::nExInputPortBoard, z),
        field("nLayoutMode", &R::nLayoutMode, z),
        field("nLayoutAux", &R::nLayoutAux, z),
        field("nSelectedLayout", &R::nSelectedLayout, z),
        field("nScreenMode", &R::nScreenMode, z),
        field("nFsFollowScale", &R::nFsFollowScale, z),
        field("nInputSource", &R::nInputSource, z),
        field("nIsDeinterlace", &R::nIsDeinterlace, z),
        field("nVGAHandInfo", &R::nVGAHandInfo, z),
        field("nInputResolution", &R::nInputResolution, z),
        field("nInputInfoSelect", &R::nInputInfoSelect, z),
        field("nDPOutputMode", &R::nDPOutputMode, z),
        field("nOutputMode", &R::nOutputMode, z),
        field("nFourPortSplitMode", &R::nFourPortSplitMode, zeros(2)),
        field("nDulOutputResolution", &R::nDulOutputResolution, zeros(5)),
        field("nSplitMode", &R::nSplitMode, z),
        field("nSplitCrossResolution", &R::nSplitCrossResolution, z),
        field("nSplitH1To4Resolution", &R::nSplitH1To4Resolution, z),
        field("nSplitV1To2Resolution", &R::nSplitV1To2Resolution, z),
        field("nSplitH1To2Resolution", &R::nSplitH1To2Resolution, z),
        field("nSplitSelect", &R::nSplitSelect, z),
        field("nSplitBackup", &R::nSplitBackup, z),
        field("nDualModeOutputType", &R::nDualModeOutputType, z),
        unset("nSplitAux", &R::nSplitAux),
        field("nDisplayMode", &R::nDisplayMode, z),
        field("nMirrorMode", &R::nMirrorMode, z),
        field("nScaleRatioMode", &R::nScaleRatioMode, z),
        field("nTestPatternMode", &R::nTestPatternMode, z),
        field("nTestPatternGrid", &R::nTestPatternGrid, z),
        field("nTestPatternMotion", &R::nTestPatternMotion, z),
        field("nTestPatternCustomGrid", &R::nTestPatternCustomGrid, z),
        field("nTestPatternCustomGridReset", &R::nTestPatternCustomGridReset, z),
        field("nAlpha", &R::nAlpha, z),
        field("nOutputSetBrightness", &R::nOutputSetBrightness, z),
        field("nSwitchMode", &R::nSwitchMode, z),
        field("nOutputBrightness", &R::nOutputBrightness, zeros(3)),
        field("nOutputContrast", &R::nOutputContrast, zeros(3)),
        field("nColorTemperature", &R::nColorTemperature, zeros(3)),
        field("nAudioMute", &R::nAudioMute, z),
        field("nAudioSource", &R::nAudioSource, z),
        field("nAudioOutputMode", &R::nAudioOutputMode, z),
        field("nAudioInputType", &R::nAudioInputType, zeros(2)),
        field("nDESelect", &R::nDESelect, z),
        field("nDESwitch", &R::nDESwitch, z),
        field("nDEOutputMode", &R::nDEOutputMode, z),
        field("nDEPolarity", &R::nDEPolarity, zeros(2)),
        field("nDEDataRange", &R::nDEDataRange, z),
        field("nDEDataBit", &R::nDEDataBit, z),
        field("nIpMask", &R::nIpMask, zeros(4)),
        field("nIp", &R::nIp, zeros(4)),
        field("nGateWay", &R::nGateWay, zeros(4)),
        field("nNetwork", &R::nNetwork, z),
        field("nDHCP", &R::nDHCP, z),
        field("nSendCardType", &R::nSendCardType, z),
        field("nConnectType", &R::nConnectType, zeros(2)),
        field("nSendCardBrightness", &R::nSendCardBrightness, z),
        field("nSendCardAux", &R::nSendCardAux, zeros(2)),
        field("nSendCardGamma", &R::nSendCardGamma, z),
        field("nEDIDInputSelect", &R::nEDIDInputSelect, z),
        field("nEDIDInput", &R::nEDIDInput, bytes({2})),
        field("nEDIDSource", &R::nEDIDSource, zeros(2)),
        unset("nEDIDAux", &R::nEDIDAux),
        field("nJuvraAux", &R::nJuvraAux, ints({1, 0, 0})),
        field("nJuvraAux2", &R::nJuvraAux2, ints({0, 0, 0, 0, 0, 1, 0, 0})),
    };
}

// Wraps initParam as a function template so that reset<R> can be passed by name for each record
// type.
template <typename R> void reset(R &r)
{
    r.initParam();
}

} // namespace

class TstKeltJuvraParam : public QObject
{
    Q_OBJECT
private slots:
    void plainMembers_data()
    {
        QTest::addColumn<QStringList>("faults");
        // One data row per record, named after it, carrying the faults found for that record.
        add<model_feshparam>("fesh", feshFields());
        add<model_lumoparam>("lumo", lumoFields());
        add<model_zortaproparam>("zortapro", zortaFields());
        add<model_juvraproparam>("juvrapro", juvraFields());
    }
    void plainMembers()
    {
        QFETCH(QStringList, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void textMembers()
    {
        model_feshparam fesh;
        model_lumoparam lumo;
        model_juvraproparam juvra;
        // The strings must be empty QStrings that are not null.
        QVERIFY(!fesh.strWebAddress.isNull() && fesh.strWebAddress.isEmpty());
        QVERIFY(!fesh.strWebAddress2.isNull() && fesh.strWebAddress2.isEmpty());
        for (int k = 0; k < 8; ++k)
            QVERIFY(!lumo.strHDMI0Url[k].isNull() && lumo.strHDMI0Url[k].isEmpty() && lumo.strHDMI1Url[k].isEmpty());
        QVERIFY(juvra.listJuvraText.isEmpty());

        fesh.strWebAddress2 = "http://a";
        lumo.strHDMI0Url[0] = "rtsp://a";
        lumo.strHDMI1Url[7] = "rtsp://b";
        juvra.listJuvraText << "x";
        // The copies are taken after the changes and before the resets, so they must still hold
        // the changed values afterwards.
        const model_lumoparam lumoCopy = lumo;
        const model_juvraproparam juvraCopy = juvra;
        fesh.initParam();
        lumo.initParam();
        juvra.initParam();
        // initParam empties a string member that had been set.
        QCOMPARE(fesh.strWebAddress2, QString(""));
        QCOMPARE(lumo.strHDMI0Url[0], QString(""));
        QCOMPARE(lumo.strHDMI1Url[7], QString(""));
        QVERIFY(juvra.listJuvraText.isEmpty());
        QCOMPARE(lumoCopy.strHDMI1Url[7], QString("rtsp://b"));
        QCOMPARE(juvraCopy.listJuvraText, QStringList{"x"});
    }

    void juvraproExtension()
    {
        auto ex = std::make_unique<model_juvraproparamex>();
        QCOMPARE(ex->nTimeOut, 1000);
        QCOMPARE(int(ex->nUSBPort), 1);
        QCOMPARE(int(ex->nEDIDInput), 2);
        QCOMPARE(ex->nJuvraAux2[5], 1);
        // Both extra arrays start as zero bytes, 803 and 52 long.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(ex->nJuvraExAux), 803), zeros(803));
        QCOMPARE(int(ex->nJuvraExAux2), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(ex->nJuvraExAux3), 52), zeros(52));
        ex->nJuvraExAux[802] = 7;
        ex->nTimeOut = 5;
        auto copy = std::make_unique<model_juvraproparamex>(*ex);
        QCOMPARE(int(copy->nJuvraExAux[802]), 7);
        QCOMPARE(copy->nTimeOut, 5);
        // initParam brings the time-out back to 1000 but leaves the extension byte at 7, so the
        // reset covers only base fields.
        ex->initParam();
        QCOMPARE(ex->nTimeOut, 1000);
        QCOMPARE(int(ex->nJuvraExAux[802]), 7);
    }

private:
    template <typename R> void add(const char *name, const RecordFields<R> &fields)
    {
        // The temporary unique_ptr lives until the end of the full expression, so the record it
        // owns stays valid throughout the recordFaults call.
        QTest::newRow(name) << recordFaults<R>(fields, *std::make_unique<R>(), reset<R>);
    }
};

QTEST_GUILESS_MAIN(TstKeltJuvraParam)
#include "tst_keltjuvraparam.moc"
