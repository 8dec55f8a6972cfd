#ifndef COMMANDSETSENDER_H
#define COMMANDSETSENDER_H

#include "cmdforge_global.h"

#include "model_protocoldata.h"

#include <QByteArray>
#include <QString>

#include <atomic>

namespace cmdforge {

// Which commands a command set lets onto the send queue.
enum class SendGate {
    Open,             // every command
    Connection,       // while a device is connected; the device-type and serial-number reads always
    Switch,           // while the class's own switch is on
    SwitchConnection, // the class's own switch, then the connection gate
    Keyboard,         // while the keyboard is connected; a few start-up commands always
};

// Where a command set pauses while it holds the send lock.
enum class SendPause {
    None,
    Before, // before the append
    After,  // after the append
};

// What makes one command set's sender differ from another's.
struct SenderProfile
{
    qint32 deviceType;              // stamped on each sent command; -1 keeps the record's default
    SendGate gate;
    SendPause pause;
    const std::atomic<bool> *classSwitch; // the switch of the Switch gates; null for the others
    bool searchThroughSender;       // the search records go through the sender, unicast
};

// The device search: the device-type read, the serial-number read, or both in that order.
enum class SearchRecords { DeviceType, SerialNumber, Both };

// The sending machinery every device command set shares: one record per command, appended
// to the shared send queue under the send lock, behind the class's gate and with its pause.
class CMDFORGE_EXPORT CommandSetSender
{
public:
    constexpr explicit CommandSetSender(const SenderProfile &profile)
        : m_profile(profile)
    {
    }

    // The sender: the low bytes of cmd and dat1..dat4, `timeout` as is, and the first `len`
    // bytes of `buf` as the data block (none for a null `buf` or `len` <= 0).
    void send(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, const uchar *buf, int len) const;
    // addToQueue: the connection gate where the class has one, then the class's pause.
    void queue(const model_Protocoldata &data) const;
    // A command for one device address; not stamped, queued as by queue().
    void sendTo(const QString &ip, int timeout, int cmd, int dat1, int dat2, int dat3, int dat4) const;
    // The broadcast search records, queued as by queue() (or by send(), unicast, where the
    // profile says so).
    void search(int timeout, SearchRecords which = SearchRecords::Both) const;
    // addToReceivedQueue: appends to the reply queue (a Before pause is kept there too).
    void queueReply(const model_Protocoldata &data) const;

    // The building blocks of the command methods, for the template sets too: one command,
    // with a block or without; DAT3/DAT4 as given, or the block's length in them. An
    // empty block, or one too long for the 16-bit length, queues nothing.
    void command(int timeout, int cmd, int dat1, int dat2 = 0, int dat3 = 0, int dat4 = 0) const;
    void command(int timeout, int cmd, int dat1, int dat2, int dat3, int dat4, const QByteArray &block) const;
    void lengthBlock(int timeout, int cmd, int dat1, int dat2, const QByteArray &block) const;

    // setRetFlagStatus
    static void setRetFlag(bool flag);
    // setCheckSum: the 8-bit sum of buf[0..n-1] into buf[n]; nothing for a null buffer or n < 0.
    static void putSum(uchar *buf, int n);
    // getBlock
    static QByteArray copyBlock(const uchar *data, int len);
    static void splitTwoByte(short value, uchar &low, uchar &high);
    // r x 65536 + g x 256 + b; components above 255 carry over, and the sum wraps in 32 bits.
    static int rgbToInt(int r, int g, int b);

private:
    bool senderGateOpen(int cmd, int dat1) const;
    bool queueGateOpen(const model_Protocoldata &data) const;
    void append(const model_Protocoldata &data) const;

    SenderProfile m_profile;
};

} // namespace cmdforge

#endif
