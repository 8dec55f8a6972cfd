/*
 * Checks the default values and copy behaviour of three small protocol and parameter records. It
 * also checks that a TimingStore returns a struct's defaults, keeps an override for one member at
 * a time, and drops every override on TimingPolicy::reset(). Each slot builds fresh objects and
 * compares them with literal expected values.
 */
#include "debugcapture.h"
#include "model_osdparam.h"
#include "model_protocoldata.h"
#include "model_update_tool.h"
#include "timingpolicy.h"

#include <QtTest>

class TstModule : public QObject
{
    Q_OBJECT
private slots:
    void protocolRecordDefaultsAndCopies()
    {
        model_Protocoldata d;
        QCOMPARE(d.DeviceIP, QString("100.100.100.100"));
        QCOMPARE(d.SourceName, QString("100.100.100.100"));
        QCOMPARE(d.BinSendHead, quint16(0xF00F));
        QCOMPARE(d.BinRecvHead, quint16(0xF11F));
        QCOMPARE(d.TimeOut, 3000);
        QCOMPARE(int(d.DeviceType), -1);
        QCOMPARE(int(d.UdpSendType), 0);
        // One sum stands in for thirteen separate zero checks of the numeric fields.
        QCOMPARE(d.SourceKind + d.ADDR + d.BinByte3 + d.BinWord4 + d.BinWord6 + d.BinDataLen + d.SN + d.CMD
                     + d.DAT1 + d.DAT2 + d.DAT3 + d.DAT4 + d.CHKSUM,
                 0);
        QVERIFY(d.Text.isEmpty());
        QVERIFY(d.arryDatablock.isEmpty());

        d.arryDatablock = QByteArray("abc");
        d.DAT3 = 0x34;
        d.DAT4 = 0x12;
        // The copy's byte array is changed afterwards, so the original must keep "abc": the copy
        // may not alias the original's bytes.
        model_Protocoldata copy = d;
        copy.arryDatablock[0] = 'z';
        QCOMPARE(d.arryDatablock, QByteArray("abc"));
        // DAT3 is the low byte and DAT4 the high byte: 0x34 + 256 * 0x12 = 0x1234.
        QCOMPARE(copy.DAT3 + 256 * copy.DAT4, 0x1234);
    }

    void osdAndSectionRecords()
    {
        model_OsdParam o;
        const quint8 frame[11] = {0x00, 0x00, 0xFE, 0xDC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0D, 0x0A};
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(o.Frame), 11),
                 QByteArray(reinterpret_cast<const char *>(frame), 11));
        QCOMPARE(o.TimeOut, 3000);
        QCOMPARE(o.DeviceType, -1);
        QVERIFY(o.DeviceIP.isEmpty() && o.Text.isEmpty() && o.DataBlock.isEmpty());

        // The capture starts before the record, so the construction message is counted once.
        // Copying must not emit it again, so the count stays at 1.
        testsupport::DebugCapture cap;
        model_update_tool u;
        QCOMPARE(cap.count("init ..."), 1);
        QCOMPARE(u.length + u.kind + u.address + u.value1 + u.value2, 0);
        model_update_tool copy = u;
        Q_UNUSED(copy);
        QCOMPARE(cap.count("init ..."), 1);
    }

    void timingStoreOverrides()
    {
        struct Sample
        {
            int wait = 3000;
            int other = 5;
        };
        // The store is static and outlives the slot, so reset() at the end puts wait back to 3000
        // for any later use of the store.
        static TimingStore<Sample> store;
        QCOMPARE(store.get().wait, 3000);
        store.set(&Sample::wait, 30);
        QCOMPARE(store.get(&Sample::wait), 30);
        QCOMPARE(store.get().other, 5);
        TimingPolicy::reset();
        QCOMPARE(store.get().wait, 3000);
    }
};

QTEST_GUILESS_MAIN(TstModule)
#include "tst_module.moc"
