// The loopback score server as the game meets it: the game's own requests,
// the tables read by the game's own reader, and each marker on demand.
#include <gtest/gtest.h>

#include "online/exchange.h"
#include "online/score_submission.h"
#include "online/score_table_reply.h"
#include "tools/scoreserver/score_service.h"

namespace {

std::string Submission(const std::string& name, const std::string& score, const std::string& check,
                       const std::string& password = "") {
    return online::RequestText(online::SubmissionRequestLine(name, score, check, "43200.5", 0, password));
}

std::string Table(const std::string& key) {
    return online::RequestText("GET /vorquill_highscores.php?&table=" + key + " HTTP/1.1");
}

// The rows of a table as the game reads them, "name:score" for each row with points.
std::vector<std::string> Rows(scoreserver::ScoreService& service, const std::string& key) {
    const std::string body = service.AnswerBody(Table(key));
    EXPECT_NE(body.find("[SCORES]"), std::string::npos) << body;
    online::TableRowList rows;
    EXPECT_TRUE(online::ReadTableRows(body, rows)) << body;
    std::vector<std::string> shown;
    for (int16_t row = 1; row <= online::TableRowCount; ++row)
        if (rows[row].Score > 0) shown.push_back(rows[row].Name + ":" + std::to_string(int(rows[row].Score)));
    return shown;
}

// The score service records the game's submissions and serves them back as the game reads them.
TEST(ScoreServiceForTheGame, ServesSubmissionsBackAsTheGameReads) {
    scoreserver::ScoreService service({});
    EXPECT_EQ(service.AnswerBody(Submission("Star Pilot", "300", "13")), "[SCORES_RECEIVED]");
    EXPECT_EQ(service.AnswerBody(Submission("Ace", "500", "30")), "[SCORES_RECEIVED]");
    EXPECT_EQ(service.AnswerBody(Submission("Star Pilot", "400", "20")), "[SCORES_RECEIVED]");
    EXPECT_EQ(Rows(service, "latestscores"), (std::vector<std::string>{"Star Pilot:400", "Ace:500", "Star Pilot:300"}));
    EXPECT_EQ(Rows(service, "bestscores"), (std::vector<std::string>{"Ace:500", "Star Pilot:400", "Star Pilot:300"}));
    EXPECT_EQ(Rows(service, "topplayers"), (std::vector<std::string>{"Ace:500", "Star Pilot:400"}));
    EXPECT_EQ(Rows(service, "besttotals"), (std::vector<std::string>{"Star Pilot:700", "Ace:500"}));
    // A check value that does not name a digit of the total is not taken.
    EXPECT_EQ(service.AnswerBody(Submission("Ace", "500", "25")), "[BAD_CHECK]");
}

TEST(ScoreServiceForTheGame, AnswersWithEachMarkerOnDemand) {
    scoreserver::ServiceSettings settings;
    settings.Passwords["Ace"] = "Open Sesame";
    settings.Answers["Oldie"] = "[WRONG_VERSION]";
    settings.Answers["Split"] = "[SCORES_RECEIVED][WRONG_VERSION]";
    scoreserver::ScoreService service(settings);
    EXPECT_EQ(service.AnswerBody(Submission("Ace", "7", "17")), "[USERNAME_REQUIRES_PASSWORD]");
    EXPECT_EQ(service.AnswerBody(Submission("Ace", "7", "17", "Wrong")), "[BAD_PASSWORD]");
    EXPECT_EQ(service.AnswerBody(Submission("Ace", "7", "17", "Open Sesame")), "[SCORES_RECEIVED]");
    EXPECT_EQ(service.AnswerBody(Submission("Oldie", "7", "17")), "[WRONG_VERSION]");
    EXPECT_EQ(service.AnswerBody(Submission("Split", "7", "17")), "[SCORES_RECEIVED][WRONG_VERSION]");
    EXPECT_EQ(Rows(service, "latestscores"), std::vector<std::string>{"Ace:7"});  // answered names are not recorded

    scoreserver::ServiceSettings newer;
    newer.Version = "v2.7";
    scoreserver::ScoreService ahead(newer);
    EXPECT_EQ(ahead.AnswerBody(Submission("Ace", "7", "17")), "[WRONG_VERSION]");
    EXPECT_EQ(ahead.AnswerBody(Table("topplayers")), "[WRONG_VERSION]");
}

}  // namespace
