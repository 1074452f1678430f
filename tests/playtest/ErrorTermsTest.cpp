#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files/Files.h"
#include "core/localisation/TermTable.h"
#include "messages/ErrorCode.h"

namespace {

/// The codes that come from elsewhere than the game server: the resource server's, and the client's own when the
/// resource server gives no answer.
constexpr int kOtherCodes[] = {100, 101, 9999999};

// A refusal is shown by its code's term: each code that a player can meet says, in every language, what happened in
// words, never by the bare number that a placeholder text would carry.
TEST(ErrorTermsTest, EveryCodeThatAPlayerCanMeetHasAPlainMessageInEveryLanguage) {
    const TermTable terms = TermTable::FromCsv(ReadTextFile(ContentFolder() / "resources/Terms.csv").value_or(""));
    ASSERT_GE(terms.languages.size(), 2u);
    std::vector<int> codes(std::begin(kOtherCodes), std::end(kOtherCodes));
    for (const EErrorCode code : kErrorCodes) {
        if (code != EErrorCode::SUCCESS) codes.push_back(static_cast<int>(code));
    }
    std::vector<std::string> faults;
    for (const std::string& language : terms.languages) {
        for (const int code : codes) {
            const std::string term = fmt::format("Error_{}", code);
            const std::string_view text = terms.Find(term, language);
            if (text.empty()) {
                faults.push_back(fmt::format("{} has no text in {}", term, language));
            } else if (text.find(std::to_string(code)) != std::string_view::npos) {
                faults.push_back(fmt::format("{} shows its number in {}: {}", term, language, text));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
