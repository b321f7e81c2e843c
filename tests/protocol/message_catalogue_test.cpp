/*
 * Checks the table of message wordings in Chinese and English, and the filling of their numbered
 * placeholders. One test walks the whole table and compares each entry with its position, its
 * other language and what the lookup by id returns; the other fills one message in both languages.
 */
#include "protocol/message_catalogue.h"
#include "tests/support/chinese_text.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace {

using protocol::Language;
using protocol::MessageWording;

// The {1} … {9} a text holds.
std::multiset<char> placeholders(std::string_view text)
{
    // A multiset drops the order, which may differ between languages, but keeps repeats: {1} used
    // twice in one wording must be used twice in the other.
    std::multiset<char> found;
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if (text[at] == '{' && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}') {
            found.insert(text[at + 1]);
        }
    }
    return found;
}

TEST(MessageCatalogue, EveryMessageIsWordedInBothLanguages)
{
    const auto catalogue = protocol::messageCatalogue();
    ASSERT_EQ(catalogue.size(), protocol::kMessageCount);
    for (std::size_t at = 0; at < catalogue.size(); ++at) {
        const MessageWording &wording = catalogue[at];
        const std::string english(wording.english);
        SCOPED_TRACE(english);
        // The id of an entry must equal its index, so the table has to follow the numeric order of
        // the ids.
        EXPECT_EQ(static_cast<std::size_t>(wording.id), at);
        EXPECT_FALSE(wording.chinese.empty());
        EXPECT_FALSE(wording.english.empty());
        EXPECT_NE(wording.chinese, wording.english);
        EXPECT_EQ(placeholders(wording.chinese), placeholders(wording.english));
        EXPECT_TRUE(holdsChinese(wording.chinese)) << wording.chinese;
        EXPECT_FALSE(holdsChinese(withoutFileFormatWords(english)));
        EXPECT_EQ(protocol::messageText(wording.id, Language::Chinese), wording.chinese);
        EXPECT_EQ(protocol::messageText(wording.id, Language::English), wording.english);
    }
}

TEST(MessageCatalogue, FillsThePlaceholdersWhereEachLanguagePutsThem)
{
    EXPECT_EQ(protocol::message(protocol::Message::PlanFileLine, Language::Chinese, {"3", "x"}),
              "第3行：x");
    EXPECT_EQ(protocol::message(protocol::Message::PlanFileLine, Language::English, {"3", "x"}),
              "line 3: x");
}

} // namespace
