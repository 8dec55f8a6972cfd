// The test runner's network: only the loopback link, so no test reaches a device default.
#include <QHostAddress>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QtTest>

class TstLoopbackOnly : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (qEnvironmentVariableIsEmpty("BRENVO_LOOPBACK_ONLY"))
            QSKIP("checks the namespace of tools/run-tests.sh");
    }

    void onlyLoopbackIsThere()
    {
        bool loopbackUp = false;
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
            QVERIFY2(i.flags() & QNetworkInterface::IsLoopBack, qPrintable(i.name()));
            loopbackUp = loopbackUp || (i.flags() & QNetworkInterface::IsUp);
        }
        QVERIFY(loopbackUp);
    }

    void otherAddressesCannotBeReached_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("device default") << "192.168.0.1";
        QTest::newRow("broadcast") << "255.255.255.255";
    }
    void otherAddressesCannotBeReached()
    {
        QFETCH(QString, address);
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
            if (!(i.flags() & QNetworkInterface::IsLoopBack))
                QSKIP("another link is there");
        // A UDP connect only looks the route up: nothing goes out, even where one exists.
        QUdpSocket socket;
        socket.connectToHost(QHostAddress(address), 2000);
        socket.waitForConnected(5000);
        QVERIFY2(socket.state() != QAbstractSocket::ConnectedState, qPrintable(socket.errorString()));
    }
};

QTEST_GUILESS_MAIN(TstLoopbackOnly)
#include "tst_loopbackonly.moc"
