// The loopback score server's answers: the version check, the submission's
// markers and the four world tables in the form the game reads.
#include <gtest/gtest.h>

#include "tools/scoreserver/score_service.h"

namespace {

// The User-Agent carries the game's version, which the service compares with its own; the default
// "2.6.2" matches the service in the second test but is older than the one in the first.
std::string Request(const std::string& target, const std::string& version = "2.6.2") {
    return "GET " + target + " HTTP/1.1\r\nHost: scores.vorquill.example:80\r\nAccept: text/plain\r\nUser-Agent: VORQUILL/" +
           version + "\r\n\r\n";
}

// Builds a submission with name n, score s, check c and password p; the i and t parameters stay
// fixed, so only these four vary between cases.
std::string Submit(const std::string& n, const std::string& s, const std::string& c, const std::string& p = "") {
    return Request("/vorquill_highscores.php?n=" + n + "&s=" + s + "&c=" + c + "&i=45296.51953125&t=n&p=" + p);
}

// The score service answers the version check and refuses an older game elsewhere.
TEST(ScoreService, AnswersTheVersionRefusesOlderGamesElsewhere) {
    // The first field is the service's version and the second pairs names with passwords, as the
    // second test uses it; here no name is reserved.
    scoreserver::ScoreService service({"v2.6.3", {}, {}});
    EXPECT_EQ(service.AnswerBody(Request("/checkversion")), "[Version:v2.6.3]");
    EXPECT_EQ(service.AnswerBody(Submit("Pilot7", "98760", "28")), "[WRONG_VERSION]");
    EXPECT_EQ(service.AnswerBody(Request("/vorquill_highscores.php?&table=topplayers")), "[WRONG_VERSION]");
    EXPECT_EQ(service.AnswerBody(Request("/checkversion", "2.6.0")), "[Version:v2.6.3]");
    scoreserver::ScoreService same({"v2.6", {}, {}});  // a revision of 0 is not written
    // Only the first 8 characters are compared, so whatever the table holds, a "[SCORES]" start
    // shows that the version check passed.
    EXPECT_EQ(same.AnswerBody(Request("/vorquill_highscores.php?&table=latestscores", "2.6.0")).substr(0, 8), "[SCORES]");
    // Answer wraps the body in a complete HTTP response; Content-Length 16 is the byte count of
    // "[Version:v2.6.3]".
    const std::string whole = service.Answer(Request("/checkversion"));
    EXPECT_EQ(whole, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 16\r\nConnection: close\r\n\r\n"
                     "[Version:v2.6.3]");
}

// The score service takes a submission with its check and password and shows it in the tables.
TEST(ScoreService, TakesACheckedSubmissionAndShowsItInTables) {
    // "Star Pilot" is reserved with password "secret 1"; requests send both percent-encoded, with
    // %20 for the space.
    scoreserver::ScoreService service({"v2.6.2", {{"Star Pilot", "secret 1"}}, {}});
    const struct {
        std::string Request, Answer;
    } cases[] = {
        {Submit("Pilot7", "98760", "28"), "[SCORES_RECEIVED]"},
        {Submit("Pilot7", "98760", "29"), "[BAD_CHECK]"},
        {Submit("Pilot7", "98760", "68"), "[BAD_CHECK]"},
        {Submit("Pilot7", "9876x", "19"), "[BAD_SCORE]"},
        {Submit("", "7", "17"), "[NAME_REQUIRED]"},
        {Request("/vorquill_highscores.php?n=A&s=7&c=17"), "[MISSING_PARAMETER]"},
        {Submit("Star%20Pilot", "7", "17"), "[USERNAME_REQUIRES_PASSWORD]"},
        {Submit("Star%20Pilot", "7", "17", "wrong"), "[BAD_PASSWORD]"},
        {Submit("Star%20Pilot", "120", "22", "secret%201"), "[SCORES_RECEIVED]"},
        {Submit("Pilot7", "30", "13"), "[SCORES_RECEIVED]"},
        {Submit("Odd%3A%7C%3E", "5", "15"), "[SCORES_RECEIVED]"},
    };
    // All cases run in order against one service, so the four accepted submissions stay stored and
    // make up the tables checked below.
    for (const auto& c : cases) EXPECT_EQ(service.AnswerBody(c.Request), c.Answer) << c.Request;

    const auto table = [&](const std::string& key) {
        return service.AnswerBody(Request("/vorquill_highscores.php?&table=" + key));
    };
    // Every table holds ten slots; unused ones are written as an empty name with score 0, so three
    // filled entries are followed by seven ":0" slots.
    const std::string empty = "|:0|:0|:0|:0|:0|:0|:0>";
    // One entry per name, with that name's best score; the name sent as "Odd:|>" comes back as
    // "Odd", without the table's separator characters.
    EXPECT_EQ(table("topplayers"), "[SCORES]<Pilot7:98760|Star Pilot:120|Odd:5" + empty);
    // Totals add up each name's accepted scores: Pilot7 has 98760 + 30 = 98790.
    EXPECT_EQ(table("besttotals"), "[SCORES]<Pilot7:98790|Star Pilot:120|Odd:5" + empty);
    // Every accepted submission has its own entry, best first, so Pilot7 appears twice and six
    // slots stay empty.
    EXPECT_EQ(table("bestscores"), "[SCORES]<Pilot7:98760|Star Pilot:120|Pilot7:30|Odd:5|:0|:0|:0|:0|:0|:0>");
    // Newest submission first: the reverse of the order in which cases were accepted.
    EXPECT_EQ(table("latestscores"), "[SCORES]<Odd:5|Pilot7:30|Star Pilot:120|Pilot7:98760|:0|:0|:0|:0|:0|:0>");
    EXPECT_EQ(table("nosuchtable"), "[UNKNOWN_TABLE]");
}

}  // namespace
