#ifndef TESTSUPPORT_FAKEBOARD_H
#define TESTSUPPORT_FAKEBOARD_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// A scriptable H.264 encoder board file service on 127.0.0.1 (ephemeral port),
// running on its own thread. By default it takes uploads, serves its files for
// download and accepts find (value 0), set time and reboot.
class FakeBoard
{
public:
    struct Message
    {
        std::uint32_t length = 0;
        std::uint32_t command = 0;
        std::uint32_t value = 0;
        std::uint32_t checksum = 0;
        std::uint32_t reserved = 0;
        std::string payload;
        std::string raw; // the whole frame as received
    };

    struct Script
    {
        std::map<std::uint32_t, std::uint32_t> replyValue; // value of the reply to a command
        std::set<std::uint32_t> silent;                    // commands left unanswered
        int closeOnDataBlock = -1;                         // closes the connection on this upload block (1-based)
        bool closeOnAccept = false;                        // closes every connection as soon as it is accepted
        bool closeAfterEnd = false;                        // closes once its answer to the upload end is written
        std::map<std::string, std::string> files;          // the board's files, by path
        std::uint32_t checksumDelta = 0;                   // added to the announced download checksum
        std::int32_t sizeDelta = 0;                        // added to the announced download size
        std::uint32_t downloadBlock = 1000;
    };

    // Runs on the board thread before the script; true when it handled the message.
    using Hook = std::function<bool(FakeBoard &, const Message &)>;

    FakeBoard();
    explicit FakeBoard(const Script &script);
    ~FakeBoard();
    FakeBoard(const FakeBoard &) = delete;
    FakeBoard &operator=(const FakeBoard &) = delete;

    std::string port() const;
    void setScript(const Script &script);
    void setHook(const Hook &hook);

    // To the newest connection (from any thread, or from a hook).
    void sendRaw(const std::string &bytes);
    void sendMessage(std::uint32_t command, std::uint32_t value, std::uint32_t checksum = 0,
                     const std::string &payload = std::string());
    void closeNewest();

    std::vector<Message> received() const;
    std::size_t receivedCount() const;
    std::string uploadedData() const; // data blocks of the last upload, joined
    int accepted() const;
    int closedByClient() const; // connections whose reading ended on the client's close

    static std::string frame(std::uint32_t command, std::uint32_t value, std::uint32_t checksum = 0,
                             const std::string &payload = std::string());
    // Sum of the CRC-32 values of the 1024-byte blocks.
    static std::uint32_t checksumOf(const std::string &data);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace testsupport

#endif
