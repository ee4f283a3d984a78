/*
 * Looks up a listener through its notice type and checks what comes back while the seat is empty,
 * taken, taken over and given up. A board claims the seat in its constructor and frees it in its
 * destructor, so the scopes in the test decide who is found. The log is drained before the first
 * lookup, so the counted mentions come from this test.
 */
#include "game/Core/Notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/Log.h"

namespace {

class PingNotice : public game::Notice<PingNotice> {
public:
    static constexpr std::string_view kListenerName = "ping board (PingBoard)";
    virtual void Ping() = 0;

protected:
    ~PingNotice() = default;
};

class PingBoard : public PingNotice {
public:
    PingBoard() { Listen(); }
    ~PingBoard() { StopListening(); }
    void Ping() override { ++pings; }
    int pings = 0;
};

long CountMentions(const std::vector<std::string>& lines) {
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Asker finds no ping board (PingBoard)") != std::string::npos;
    });
}

TEST(NoticeTest, AnEmptySeatIsNamedOnceAndTheListenerIsFoundWhileItExists) {
    engine::Log::Drain();
    EXPECT_EQ(PingNotice::Find("Asker"), nullptr);
    EXPECT_EQ(PingNotice::Find("Asker"), nullptr);
    EXPECT_EQ(CountMentions(engine::Log::Drain()), 1);

    {
        PingBoard board;
        PingBoard* second = nullptr;
        ASSERT_EQ(PingNotice::Find("Asker"), &board);
        PingNotice::Find("Asker")->Ping();
        EXPECT_EQ(board.pings, 1);
        {
            PingBoard later;  // a later listener takes the seat; leaving, it frees it
            second = &later;
            EXPECT_EQ(PingNotice::Listener(), second);
        }
        // The first board is still alive, but it doesn't get its seat back when the later one
        // leaves.
        EXPECT_EQ(PingNotice::Listener(), nullptr);
    }
    EXPECT_EQ(PingNotice::Find("Asker"), nullptr);
    EXPECT_EQ(CountMentions(engine::Log::Drain()), 0);  // said once only
}

}  // namespace
