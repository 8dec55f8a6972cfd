#include "linkhelpers.h"

#include "biz_cmdswork.h"

#include <cstring>

namespace wirebay {

void TaskGroup::start(std::function<void()> job)
{
    std::list<Entry> finished;
    {
        std::lock_guard<std::mutex> l(m_lock);
        reapLocked(finished);
        auto done = std::make_shared<std::atomic<bool>>(false);
        Entry e;
        e.done = done;
        e.thread = std::thread([job = std::move(job), done] {
            job();
            *done = true;
        });
        m_jobs.push_back(std::move(e));
    }
    for (Entry &e : finished)
        e.thread.join();
}

void TaskGroup::reapLocked(std::list<Entry> &finished)
{
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (*it->done) {
            auto next = std::next(it);
            finished.splice(finished.end(), m_jobs, it);
            it = next;
        } else {
            ++it;
        }
    }
}

void TaskGroup::joinAll()
{
    std::list<Entry> all;
    {
        std::lock_guard<std::mutex> l(m_lock);
        all.swap(m_jobs);
    }
    for (Entry &e : all)
        if (e.thread.joinable())
            e.thread.join();
}

QString textOf(const QByteArray &bytes)
{
    const int n = int(qstrnlen(bytes.constData(), uint(bytes.size())));
    return QString::fromUtf8(bytes.constData(), n);
}

quint8 sum8(const QByteArray &bytes, int from, int count)
{
    if (count < 0)
        count = bytes.size() - from;
    quint32 s = 0;
    for (int i = from; i < from + count && i < bytes.size(); ++i)
        s += quint8(bytes.at(i));
    return quint8(s & 0xFF);
}

QByteArray asciiHexFrame(const QByteArray &bytes)
{
    return QByteArray("<T") + bytes.toHex() + QByteArray(">");
}

QByteArray asciiProduce(model_Protocoldata &rec)
{
    QByteArray frame;
    frame.append(char(rec.ADDR));
    frame.append(char(rec.SN));
    frame.append(char(rec.CMD));
    frame.append(char(rec.DAT1));
    frame.append(char(rec.DAT2));
    frame.append(char(rec.DAT3));
    frame.append(char(rec.DAT4));
    rec.CHKSUM = sum8(frame);
    frame.append(char(rec.CHKSUM));
    return asciiHexFrame(frame) + rec.arryDatablock;
}

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool asciiParse(const QByteArray &frame, quint8 bytes[8])
{
    if (frame.size() < 18)
        return false;
    quint8 parsed[8];
    for (int i = 0; i < 8; ++i) {
        const int hi = hexValue(frame.at(2 + 2 * i));
        const int lo = hexValue(frame.at(3 + 2 * i));
        if (hi < 0 || lo < 0)
            return false; // not hexadecimal: a damaged frame, never a zero reply
        parsed[i] = quint8(hi << 4 | lo);
    }
    quint32 s = 0;
    for (int i = 0; i < 7; ++i)
        s += parsed[i];
    if (quint8(s & 0xFF) != parsed[7])
        return false;
    std::memcpy(bytes, parsed, sizeof parsed);
    return true;
}

model_Protocoldata recordFromFrame(const quint8 bytes[8])
{
    model_Protocoldata r;
    r.ADDR = bytes[0];
    r.SN = bytes[1];
    r.CMD = bytes[2];
    r.DAT1 = bytes[3];
    r.DAT2 = bytes[4];
    r.DAT3 = bytes[5];
    r.DAT4 = bytes[6];
    r.CHKSUM = bytes[7];
    return r;
}

QString asciiDigits(const QByteArray &frame)
{
    return QString::fromLatin1(frame.mid(2, 16));
}

void handOff(const model_Protocoldata &reply)
{
    biz_CMDSWork::pushReply(reply, true);
}

} // namespace wirebay
