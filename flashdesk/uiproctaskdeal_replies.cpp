/*
 * Handles the device's replies and the queue's reports of commands sent. taskCmdProcess sorts
 * replies by command and DAT1: device type, serial number, bootloader, write, block size and
 * version. Settling goes through the locked m_watch state, where each FLAG_ENUM kind has a bit in
 * sendFlags while its command is in flight. Write acknowledgements are matched to the block that
 * was actually sent: noteWriteSent records the queue's reply number at the moment the block went
 * out. An acknowledgement numbered at or below that is rejected, and one that comes in before the
 * report is kept and settled afterwards.
 */
#include "uiproctaskdeal_updatetool_desktop.h"

#include "biz_cmdswork.h"
#include "devicetypenames.h"
#include "flashdesk_log_p.h"
#include "toolbin.h"
#include "uiprocbasefunction_updatetool_desktop.h"
#include "uiproctaskdeal_p.h"

#include <QDebug>

#include <limits>

// The update engine's replies: device identity, versions, block sizes and the acknowledgements
// that settle the command in flight.

using namespace uiproctaskdeal;

// Returns true only when a command of this kind was in flight and this reply settled it.
bool UiprocTaskDeal_UpdateTool_Desktop::settleByReply(FLAG_ENUM kind, TASK_RET_CODE code, qint64 replyNo, int packet)
{
    {
        auto s = m_watch.lock();
        const int bit = 1 << kind;
        if (!(s->sendFlags & bit))
            return false;
        if (kind == FLAG_WRITE_DATA) {
            // A device seen to echo packet numbers can tell its late copies apart, whenever
            // they come in.
            if (isLateCopyLocked(*s, packet))
                return false;
            // One acknowledgement per block sent: a duplicate or a late answer that came in
            // before the pending block went out is not its acknowledgement. A reply that comes
            // before the queue has reported the block sent is kept until it has.
            if (s->writeSentAfter < 0) {
                s->writeEarlyReply = replyNo;
                s->writeEarlyPacket = packet;
                return false;
            }
            // For example, after writeSentAfter 41, reply 41 is taken as older than the block and
            // refused, while reply 42 settles it.
            if (replyNo <= s->writeSentAfter)
                return false;
            noteEchoLocked(*s, packet);
        }
        settleLocked(s, kind, code);
    }
    return true;
}

namespace {
// Whether `packet` names a block before `pending`, counting across the 16-bit wrap.
bool namesEarlier(int pending, int packet)
{
    // For example, with pending 3 and packet 0xFFFF, back is 4, so the packet is earlier across
    // the wrap. With packet 3, back is 0 (not earlier), and with packet 4, back is 0xFFFF (later).
    const int back = (pending - packet) & 0xFFFF;
    return back >= 1 && back < 0x8000;
}
} // namespace

bool UiprocTaskDeal_UpdateTool_Desktop::isLateCopyLocked(const CommandWatch::State &s, int packet)
{
    // The check is off until enough rising echoes have been counted, or when either number is
    // negative.
    return s.echoedAcks >= kEchoEvidence && packet >= 0 && s.blockNum >= 0 && namesEarlier(s.blockNum & 0xFFFF, packet);
}

void UiprocTaskDeal_UpdateTool_Desktop::noteEchoLocked(CommandWatch::State &s, int packet)
{
    // An acknowledgement taken for block k that names block k or an earlier one (a copy taken
    // before the rule holds), each name above the last: a device answering one fixed number,
    // or zeros, never counts.
    if (s.blockNum < 1 || packet < 1 || packet <= s.lastEchoed)
        return;
    // For example, with blockNum 7 and lastEchoed 6, packet 7 is counted and becomes the new
    // lastEchoed. A second reply naming 7 is then not above the last and is not counted.
    const int pending = s.blockNum & 0xFFFF;
    if (packet == pending || namesEarlier(pending, packet)) {
        ++s.echoedAcks;
        s.lastEchoed = packet;
    }
}

int UiprocTaskDeal_UpdateTool_Desktop::clearLocked(CommandWatch::State &s, FLAG_ENUM kind)
{
    // Each kind has one bit. Clearing removes both its in-flight and its waiting bit, and returns
    // the kind's sequence number, which rises by one on each clear.
    const int bit = 1 << kind;
    ++s.flagSeq[kind];
    s.sendFlags &= ~bit;
    s.waitFlags &= ~bit;
    return s.flagSeq[kind];
}

// The given code becomes the task's result at the same moment the flag is cleared, all under the
// caller's lock.
void UiprocTaskDeal_UpdateTool_Desktop::settleLocked(CommandWatch::Locked &s, FLAG_ENUM kind, TASK_RET_CODE code)
{
    clearLocked(*s, kind);
    s->taskCode = code;
}

quint16 UiprocTaskDeal_UpdateTool_Desktop::getBlockSizeByIndex(uchar index)
{
    // Index n from 1 to 6 gives 64 shifted left by n, so 3 gives 512. Any other index gives 0,
    // which f_dealReadBlockSize settles as NSSkip.
    switch (index) {
    case 1: return 128;
    case 2: return 256;
    case 3: return 512;
    case 4: return 1024;
    case 5: return 2048;
    case 6: return 4096;
    default: return 0;
    }
}

QString UiprocTaskDeal_UpdateTool_Desktop::deviceNameOf(uint code)
{
    // Both this code and a code without a table entry report "UnknownType". Only names the table
    // marks as translated go through tr.
    if (code == 0x400000)
        return QStringLiteral("UnknownType");
    const char *name = DeviceTypeNames::nameOf(int(code));
    if (!name)
        return QStringLiteral("UnknownType");
    if (DeviceTypeNames::isTranslated(int(code)))
        return tr(name);
    return QString::fromLatin1(name);
}

void UiprocTaskDeal_UpdateTool_Desktop::taskCmdProcess(void *pvData)
{
    if (!pvData)
        return;
    // The reply is copied, so the handling below does not depend on the caller's buffer staying
    // valid.
    const model_Protocoldata reply = *static_cast<model_Protocoldata *>(pvData);
    // Only replies with address 0 are handled.
    if (reply.ADDR != 0)
        return;
    // The text is stored before any log call, because produceLogs below logs lastRecvCmd.
    setLastRecvCmd(produceCmds(false, reply));

    if (reply.CMD == 0x68 && reply.DAT1 == 0x01) {
        // DAT4 is the low byte of the 24-bit type, with the combined DAT2/DAT3 pair above it,
        // giving for example 0x410100.
        const uint code = uint(Toolbin::combineTwoByte(reply.DAT3, reply.DAT2)) << 8 | reply.DAT4;
        emit sendDeviceType(int(code));
        f_dealDeviceType(code);
        Dal_UpdateTool dal;
        // These three device types have their serial number read with read_pebroSN. Every other
        // type uses read_SN.
        if (code == 0x410100 || code == 0x410101 || code == 0x410103)
            dal.read_pebroSN(queryTimeoutMs());
        else
            dal.read_SN(queryTimeoutMs());
        return;
    }
    if (reply.CMD == 0x6A && reply.DAT1 == 0x11) {
        // Two bytes as two-digit lowercase hex. For example, DAT2 0x0A and DAT3 0x03 give "0a03".
        emit sendUpdateDeviceSN(QStringLiteral("%1%2")
                                    .arg(reply.DAT2, 2, 16, QLatin1Char('0'))
                                    .arg(reply.DAT3, 2, 16, QLatin1Char('0')));
        return;
    }
    if (reply.CMD == 0xF1 && reply.DAT1 == 0x44) {
        // Five bytes from offset 15, as far as the block goes, up to the first zero byte.
        QByteArray raw = reply.arryDatablock.mid(15, 5);
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
        emit sendUpdateDeviceSN(QString::fromUtf8(raw));
        return;
    }
    if (reply.CMD != wireproto::kUpdateCmd)
        return;

    const uchar dat1 = reply.DAT1;
    // A write reply with DAT2 to DAT4 all 0xFF is ignored. In a block-size reply, the same pattern
    // means the size could not be read.
    const bool allFF = reply.DAT2 == 0xFF && reply.DAT3 == 0xFF && reply.DAT4 == 0xFF;
    if (dat1 == wireproto::kGotoBootloader) {
        if (settleByReply(FLAG_GOTO_BOOTLOADER, Success)) {
            produceLogs(LOG_RECV_GOTO_BOOTLOADER, MCU, lastRecvCmd());
            clearReTryCount();
        }
        return;
    }
    if (kindOfCode(wireproto::CodeRole::Write, dat1) >= 0) {
        if (allFF)
            return;
        // Through the queue a reply carries its number; one handed in directly is the newest.
        const auto *queue = qobject_cast<biz_CMDSWork *>(sender());
        const qint64 replyNo = queue ? queue->deliveredReplyNo() : std::numeric_limits<qint64>::max();
        // The packet number is DAT3 as the low byte and DAT4 as the high byte. For example, 0x34
        // and 0x12 give 0x1234.
        if (settleByReply(FLAG_WRITE_DATA, Success, replyNo, reply.DAT3 | reply.DAT4 << 8)) {
            produceLogs(LOG_RECV_WRITE_DATA, MCU, lastRecvCmd());
            clearReTryCount();
        } else {
            qCDebug(lcFlashdesk) << "Write reply not taken as an acknowledgement:" << lastRecvCmd();
        }
        return;
    }
    if (kindOfCode(wireproto::CodeRole::BlockSize, dat1) >= 0) {
        // DAT3 from 1 to 6 is a size index. All 0xFF is logged without settling. Any other value
        // settles the read with size 0, so the task becomes NSSkip.
        if (reply.DAT3 >= 1 && reply.DAT3 <= 6)
            f_dealReadBlockSize(dat1, getBlockSizeByIndex(reply.DAT3), true);
        else if (allFF)
            f_dealReadBlockSize(dat1, 0, false);
        else
            f_dealReadBlockSize(dat1, 0, true);
        return;
    }
    // The version is DAT3 as the high byte and DAT4 as the low byte, and DAT2 is the address the
    // version belongs to.
    if (kindOfCode(wireproto::CodeRole::Version, dat1) >= 0)
        f_dealReadVersion(dat1, reply.DAT2, quint16(reply.DAT3 << 8 | reply.DAT4));
}

void UiprocTaskDeal_UpdateTool_Desktop::f_dealDeviceType(uint code)
{
    const QString name = deviceNameOf(code);
    // Only a device named "HALVOJUVRA" has its hardware version read. Every other device makes the
    // interface receive sendNotJUVRA, and the name is sent in both cases.
    if (name == QLatin1String("HALVOJUVRA"))
        Dal_UpdateTool().read_JUVRA_HardwareVersion(queryTimeoutMs());
    else
        emit sendNotJUVRA();
    emit sendUpdateDeviceName(name);
}

void UiprocTaskDeal_UpdateTool_Desktop::f_dealReadBlockSize(uchar code, quint16 size, bool ok)
{
    // A code that belongs to no kind is treated as MCU.
    const int kind = kindOrMcu(wireproto::CodeRole::BlockSize, code);
    if (ok) {
        bool settled = false;
        {
            auto s = m_watch.lock();
            // A size reply arriving when no block-size read is in flight is logged but changes
            // nothing.
            if (s->sendFlags & (1 << FLAG_READ_BLOCKSIZE)) {
                settleLocked(s, FLAG_READ_BLOCKSIZE, size != 0 ? Success : NSSkip);
                s->blockSize[kind] = size;
                settled = true;
            }
        }
        if (settled) {
            clearReTryCount();
        }
    }
    // Logged whether or not the reply settled anything.
    produceLogs(LOG_RECV_READ_BLOCKSIZE, chipOf(kind), lastRecvCmd());
}

void UiprocTaskDeal_UpdateTool_Desktop::f_dealReadVersion(uchar code, uchar address, quint16 version)
{
    const int kind = kindOrMcu(wireproto::CodeRole::Version, code);
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    // Only the first entry with the same kind and address is reported.
    for (int i = 0; i < list.size(); ++i) {
        const model_update_tool &s = list.at(i);
        const bool pebro = isPebroName(s.name);
        // Shifted sections sit 20 above the address in the reply, modulo 256. For example, reply
        // address 250 matches section address 14.
        const int expected = pebro ? (address + 20) % 256 : address;
        if (s.kind != kind || s.address != expected)
            continue;
        // For example, version 0x0103 gives "1.03", and 0xFFFF gives "255.255", which is shown as
        // "-.-".
        QString text = QStringLiteral("%1.%2").arg(version >> 8).arg(version & 0xFF, 2, 10, QLatin1Char('0'));
        if (text == QLatin1String("255.255"))
            text = QStringLiteral("-.-");
        // A shifted section reports into row 0, and only when its kind is 0.
        if (!pebro)
            emit sendUpdateVersion(i, text);
        else if (s.kind == 0)
            emit sendUpdateVersion(0, text);
        return;
    }
}

void UiprocTaskDeal_UpdateTool_Desktop::f_getOldVerSion()
{
    // Asks for the device type first, then for the version of each section.
    Dal_UpdateTool().read_DeviceType(queryTimeoutMs());
    f_getPebroOldVerSion();
}

void UiprocTaskDeal_UpdateTool_Desktop::f_getPebroOldVerSion()
{
    const QList<model_update_tool> list = uiprocbasefunction_updatetool_desktop::getListInfo();
    for (const model_update_tool &s : list) {
        int addr = s.address & 0xFF;
        if (isPebroName(s.name))
            addr = (addr + 256 - 20) % 256;
        Dal_UpdateTool().read_ChipVersion(chipOf(s.kind), uchar(addr), queryTimeoutMs());
    }
}

// Runs when the queue reports a command sent. For a write block, the acknowledgement that was kept
// early may be settled here, and its receipt is logged right after the send.
void UiprocTaskDeal_UpdateTool_Desktop::taskGetSendCmd(void *pvData)
{
    if (!pvData)
        return;
    const model_Protocoldata cmd = *static_cast<model_Protocoldata *>(pvData);
    setLastSendCmd(produceCmds(true, cmd));
    const int kind = kindOrMcu(wireproto::CodeRole::BlockSize, cmd.DAT1);
    if (cmd.CMD == wireproto::kUpdateCmd) {
        if (cmd.DAT1 == wireproto::kGotoBootloader)
            produceLogs(LOG_SEND_GOTO_BOOTLOADER, chipOf(kind), lastSendCmd());
        else if (kindOfCode(wireproto::CodeRole::Write, cmd.DAT1) >= 0) {
            const bool answered = noteWriteSent(cmd);
            produceLogs(LOG_SEND_WRITE_DATA, chipOf(kind), lastSendCmd());
            if (answered) {
                produceLogs(LOG_RECV_WRITE_DATA, MCU, lastRecvCmd());
                clearReTryCount();
            }
        } else if (kindOfCode(wireproto::CodeRole::BlockSize, cmd.DAT1) >= 0)
            produceLogs(LOG_SEND_READ_BLOCKSIZE, chipOf(kind), lastSendCmd());
    } else if (cmd.CMD == 0x6A && cmd.DAT1 == 0x19) {
        // The hardware version is taken from DAT2 of the command sent.
        emit sendHardwareVersion(cmd.DAT2);
    }
}

bool UiprocTaskDeal_UpdateTool_Desktop::noteWriteSent(const model_Protocoldata &cmd)
{
    const auto *queue = qobject_cast<biz_CMDSWork *>(sender());
    // A call that does not come from the queue uses 0, so any kept reply with a number above 0
    // counts as later.
    const qint64 sentAfter = queue ? queue->sentAfterReplyNo() : 0;
    const int packet = cmd.DAT3 | cmd.DAT4 << 8;
    auto s = m_watch.lock();
    // Only the first matching report per block counts, and only while a write is in flight.
    if (!(s->sendFlags & (1 << FLAG_WRITE_DATA)) || s->writeSentAfter >= 0)
        return false;
    // A chip type above 6 uses the MCU codes (kind 0).
    const int chipType = s->curChipType <= 6 ? s->curChipType : 0;
    // The report counts only when the command is the current chip's write code, at the current
    // address, for the pending block number in its low 16 bits.
    if (cmd.DAT1 != wireproto::kindCodes(chipType)->write || cmd.DAT2 != s->curChipAddr || packet != (s->blockNum & 0xFFFF))
        return false;
    s->writeSentAfter = sentAfter;
    // For example, with sentAfter 41, a kept reply 42 settles the block now. A kept reply 40 came
    // before the send, so it is dropped and the write stays pending.
    if (s->writeEarlyReply <= sentAfter)
        return false;
    noteEchoLocked(*s, s->writeEarlyPacket);
    settleLocked(s, FLAG_WRITE_DATA, Success);
    return true;
}
