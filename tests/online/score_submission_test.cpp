// The submission's request: percent-encoding, the check value and its upper
// limit, the clock value's digits, the parameters in their order, and the
// password kept out of every log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "online/score_submission.h"
#include "platform/clock.h"
#include "platform/tcp_client.h"

namespace {

// The submission percent-encodes everything but letters and digits.
TEST(ScoreSubmission, PercentEncodesAllButLettersAndDigits) {
    EXPECT_EQ(online::PercentEncoded("Star Pilot"), "Star%20Pilot");
    EXPECT_EQ(online::PercentEncoded("Az09"), "Az09");
    EXPECT_EQ(online::PercentEncoded("a-b.c_~%&= "), "a%2Db%2Ec%5F%7E%25%26%3D%20");
    EXPECT_EQ(online::PercentEncoded(std::string("\xff\x00\x7f", 3)), "%FF%00%7F");
    EXPECT_EQ(online::PercentEncoded(""), "");
}

// Every check value drawn for a total over many draws.
std::set<std::string> CheckValues(const std::string& total) {
    std::set<std::string> seen;
    platform::SeedRandom(7);
    for (int i = 0; i < 2000; ++i) seen.insert(online::CheckValue(total));
    return seen;
}

// The check value names a position of the total and the digit there.
TEST(ScoreSubmission, CheckNamesAPlaceOfTheTotalAndItsDigit) {
    EXPECT_EQ(CheckValues("7"), (std::set<std::string>{"17"}));
    EXPECT_EQ(CheckValues("98760"), (std::set<std::string>{"19", "28", "37", "46", "50"}));
    // The position never passes the limit, whatever the total's length.
    const std::set<std::string> eleven = CheckValues("12345678905");
    EXPECT_EQ(eleven.size(), 10u);
    EXPECT_TRUE(eleven.count("100"));
    EXPECT_FALSE(eleven.count("115"));
}

// The clock value shows the single-precision value's own digits.
TEST(ScoreSubmission, TheClockShowsItsSinglePrecisionDigits) {
    EXPECT_EQ(online::ClockValue(45296.52f), "45296.51953125");  // 12:34:56.52
    EXPECT_EQ(online::ClockValue(43200.0f), "43200");
    EXPECT_EQ(online::ClockValue(0.25f), ".25");
}

// The request line carries all six parameters in order.
TEST(ScoreSubmission, TheRequestCarriesSixParametersInOrder) {
    const std::string line = online::SubmissionRequestLine(" \tStar Pilot\t ", "98760", "28", "45296.51953125", 0, "");
    EXPECT_EQ(line, "GET /vorquill_highscores.php?n=Star%20Pilot&s=98760&c=28&i=45296.51953125&t=n&p= HTTP/1.1");
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 2);
    EXPECT_EQ(online::SubmissionRequestLine("Ace", "7", "17", "1.5", -1, "Open Sesame"),
              "GET /vorquill_highscores.php?n=Ace&s=7&c=17&i=1.5&t=y&p=Open%20Sesame HTTP/1.1");
}

TEST(ScoreSubmission, NoLogLineShowsThePassword) {
    const std::string request = online::SubmissionRequestLine("Ace", "7", "17", "1.5", -1, "Hush9") + "\r\nHost: x\r\n";
    EXPECT_EQ(platform::TextForLog(request),
              "GET /vorquill_highscores.php?n=Ace&s=7&c=17&i=1.5&t=y&p=<hidden> HTTP/1.1\\r\\nHost: x\\r\\n");
    // Before the server has asked for one, p is empty and the line shows it so.
    const std::string empty = online::SubmissionRequestLine("Ace", "7", "17", "1.5", 0, "");
    EXPECT_EQ(platform::TextForLog(empty), empty);
}

}  // namespace
