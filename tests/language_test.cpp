// lossless-explain in two languages: the Hungarian article and endings after
// numbers, the placeholders of the catalogue, how the language is chosen,
// and that each language's explanations hold every section and no sentence
// of the other language.

#include "explanation.h"
#include "messages.h"
#include "render.h"

#include "lossless_core.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using explain::Language;
using explain::Msg;

// Hungarian writes "az" before a vowel sound and "a" before a consonant, so the article depends on
// how a number is read aloud. Each number is tried plain, as an ordinal with a full stop, and
// grouped.
TEST(HungarianNumbers, ArticleFollowsTheSpokenNumber) {
    // A leading 5 takes "az" (öt, ötven, ötszáz, ötezer). A leading 1 does so only where it is
    // read egy or ezer: 1, 1000 to 1999, 1000000 and 1000000000 do, while 10 (tíz), 100 (száz),
    // 10000 and 100000 do not.
    const std::pair<unsigned long long, const char *> cases[] = {
        {1, "az"},       {2, "a"},           {3, "a"},        {5, "az"},      {6, "a"},
        {10, "a"},       {11, "a"},          {15, "a"},       {19, "a"},      {20, "a"},
        {40, "a"},       {50, "az"},         {55, "az"},      {59, "az"},     {60, "a"},
        {99, "a"},       {100, "a"},         {101, "a"},      {150, "a"},     {199, "a"},
        {200, "a"},      {500, "az"},        {555, "az"},     {999, "a"},     {1000, "az"},
        {1001, "az"},    {1500, "az"},       {1999, "az"},    {2000, "a"},    {5000, "az"},
        {5999, "az"},    {6000, "a"},        {10000, "a"},    {11000, "a"},   {50000, "az"},
        {100000, "a"},   {500000, "az"},     {1000000, "az"}, {2000000, "a"}, {5000000, "az"},
        {10000000, "a"}, {1000000000, "az"}, {0, "a"}};
    for (const auto &c : cases) {
        const std::string number = std::to_string(c.first);
        EXPECT_EQ(explain::article(number), c.second) << number;
        // As an ordinal, and grouped as a large number is written.
        EXPECT_EQ(explain::article(number + "."), c.second) << number << ".";
        const explain::LanguageScope hungarian(Language::hungarian);
        EXPECT_EQ(explain::article(explain::groupedNumber(c.first)), c.second)
            << explain::groupedNumber(c.first);
    }
}

// A lone letter takes the article of its spoken name, so F (ef), L (el) and S (es) take "az". For
// a set or a row, the opening bracket is passed over and the first item inside decides: {A, B}
// goes by A, but {' ', A} goes by the quoted blank and takes "a".
TEST(HungarianNumbers, ArticleBeforeLettersAndSets) {
    const std::pair<const char *, const char *> cases[] = {
        {"A", "az"},      {"B", "a"},  {"C", "a"},          {"E", "az"},    {"F", "az"},
        {"G", "a"},       {"H", "a"},  {"I", "az"},         {"K", "a"},     {"L", "az"},
        {"M", "az"},      {"N", "az"}, {"O", "az"},         {"P", "a"},     {"R", "az"},
        {"S", "az"},      {"T", "a"},  {"U", "az"},         {"V", "a"},     {"X", "az"},
        {"Y", "az"},      {"Z", "a"},  {"e", "az"},         {"b", "a"},     {"{A, B}", "az"},
        {"{C}", "a"},     {"{}", "a"}, {"(a, a, a)", "az"}, {"\\x09", "a"}, {"'->'", "a"},
        {"{' ', A}", "a"}};
    for (const auto &c : cases)
        EXPECT_EQ(explain::article(c.first), c.second) << c.first;
}

// The ending agrees with the vowels of the last part of the spoken ordinal: 13 ends in harmadik
// and takes "ban", 110 ends in tizedik and takes "ben", 1000000 ends in milliomodik and takes
// "ban".
TEST(HungarianNumbers, InEndingFollowsTheSpokenOrdinal) {
    // 2 is the case to watch: alone it is második, with "ban", but at the end of 12, 22, 102 and
    // 1002 it is kettedik, with "ben". Round numbers differ by size too: 100 takes "ban", 1000 and
    // 100000 take "ben".
    const std::pair<unsigned long long, const char *> cases[] = {
        {1, "ben"},       {2, "ban"},         {3, "ban"},      {4, "ben"},      {5, "ben"},
        {6, "ban"},       {7, "ben"},         {8, "ban"},      {9, "ben"},      {10, "ben"},
        {11, "ben"},      {12, "ben"},        {13, "ban"},     {20, "ban"},     {22, "ben"},
        {30, "ban"},      {36, "ban"},        {40, "ben"},     {50, "ben"},     {60, "ban"},
        {70, "ben"},      {80, "ban"},        {90, "ben"},     {100, "ban"},    {102, "ben"},
        {110, "ben"},     {500, "ban"},       {1000, "ben"},   {1002, "ben"},   {5000, "ben"},
        {10000, "ben"},   {50000, "ben"},     {100000, "ben"}, {200000, "ben"}, {1000000, "ban"},
        {2000000, "ban"}, {1000000000, "ban"}};
    for (const auto &c : cases)
        EXPECT_EQ(explain::ordinalInSuffix(c.first), c.second) << c.first;
}

TEST(HungarianNumbers, GroupsAsEachLanguageWritesThem) {
    // These two checks rely on English being in force when the test starts, so a scope set by an
    // earlier test in the same run must have ended by then.
    EXPECT_EQ(explain::groupedNumber(10000), "10,000");
    EXPECT_EQ(explain::groupedNumber(1000), "1,000");
    const explain::LanguageScope hungarian(Language::hungarian);
    EXPECT_EQ(explain::groupedNumber(1000), "1000");
    EXPECT_EQ(explain::groupedNumber(10000), "10 000");
    EXPECT_EQ(explain::groupedNumber(1234567), "1 234 567");
}

TEST(Catalogue, PlaceholdersAndArticlesAreFilledIn) {
    // An article placeholder uses up no word: it looks ahead to the word written next and agrees
    // with that. Two words therefore serve four placeholders here, 1 giving "Az" and 2 giving "a".
    EXPECT_EQ(explain::filled("{A} {}. sor és {a} {}. sor", {"1", "2"}), "Az 1. sor és a 2. sor");
    // The article must agree with the word chosen by number, not with the first in the list: {2}
    // is 50, hence "az", while 3 would give "a".
    EXPECT_EQ(explain::filled("{a} {2} közül {1}", {"3", "50"}), "az 50 közül 3");
    EXPECT_EQ(explain::filled("{a} {} oszlop", {"F"}), "az F oszlop");
    EXPECT_EQ(explain::filled("{} and {}", {"x", "{}"}), "x and {}");
    EXPECT_EQ(explain::filled("no words", {}), "no words");
    // A sentence at its start, as the stop reason is.
    const explain::LanguageScope hungarian(Language::hungarian);
    for (int row : {1, 2, 5, 10, 50, 100, 1000}) {
        const std::string sentence =
            explain::filled(Msg::stopCompleteFromStart, {std::to_string(row), std::to_string(row)});
        const std::string article = row == 1 || row == 5 || row == 50 || row == 1000 ? "Az " : "A ";
        EXPECT_EQ(sentence.rfind(article + std::to_string(row) + ". sor", 0), 0u) << sentence;
    }
}

// The placeholders of a text: "{}" each in turn, "{n}" the nth word.
std::multiset<std::string> placeholders(const std::string &text) {
    std::multiset<std::string> found;
    std::size_t next = 1;
    for (std::size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
        // An unnumbered placeholder is recorded under its turn, so "{} {}" and "{2} {1}" both give
        // 1 and 2, and a translation may change the order of the words. {a} and {A} meet neither
        // condition and are left out, as they take no word.
        if (text.compare(at, 2, "{}") == 0)
            found.insert(std::to_string(next++));
        else if (at + 2 < text.size() && text[at + 2] == '}' && text[at + 1] >= '1' &&
                 text[at + 1] <= '9')
            found.insert(std::string(1, text[at + 1]));
    }
    return found;
}

TEST(Catalogue, BothLanguagesTakeTheSameWords) {
    // Casting each number below Msg::count reaches every message only as long as the enumerators
    // run from 0 without gaps and count stays last.
    for (int i = 0; i < static_cast<int>(Msg::count); ++i) {
        const std::string english = explain::message(static_cast<Msg>(i), Language::english);
        const std::string hungarian = explain::message(static_cast<Msg>(i), Language::hungarian);
        EXPECT_EQ(placeholders(english), placeholders(hungarian)) << english << "\n" << hungarian;
        EXPECT_EQ(english.find("{a}"), std::string::npos) << english;
        // Hungarian's long vowels are ő and ű; õ and û belong to other
        // languages and to wrong code pages.
        for (const char *wrong : {"õ", "û", "Õ", "Û"})
            EXPECT_EQ(hungarian.find(wrong), std::string::npos) << hungarian;
    }
}

// The first of these that is set decides: a known option, LC_ALL, LC_MESSAGES, LANG, then what the
// system reports. A variable decides even when it names neither language: LANG=de_DE gives English
// although the system is Hungarian.
TEST(ChoosingTheLanguage, OptionThenVariablesThenSystem) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        std::string option;
        Env env;
        std::optional<Language> system;
        Language language;
        explain::LanguageSource source;
        std::string setting;
    };
    const auto hu = Language::hungarian, en = Language::english;
    using S = explain::LanguageSource;
    const Case cases[] = {
        {"", {}, std::nullopt, en, S::none, ""},
        {"hu", {}, std::nullopt, hu, S::option, ""},
        {"en", {{"LANG", "hu_HU.UTF-8"}}, std::nullopt, en, S::option, ""},
        {"hu", {{"LC_ALL", "C"}}, std::nullopt, hu, S::option, ""},
        {"", {{"LANG", "hu_HU.UTF-8"}}, std::nullopt, hu, S::variable, "LANG=hu_HU.UTF-8"},
        {"", {{"LANG", "hu"}}, std::nullopt, hu, S::variable, "LANG=hu"},
        {"", {{"LANG", "en_US.UTF-8"}}, std::nullopt, en, S::variable, "LANG=en_US.UTF-8"},
        {"", {{"LANG", "C"}}, std::nullopt, en, S::variable, "LANG=C"},
        {"", {{"LANG", "de_DE"}}, hu, en, S::variable, "LANG=de_DE"},
        {"",
         {{"LC_MESSAGES", "hu_HU"}, {"LANG", "en_GB"}},
         std::nullopt,
         hu,
         S::variable,
         "LC_MESSAGES=hu_HU"},
        {"",
         {{"LC_ALL", "en_US"}, {"LC_MESSAGES", "hu_HU"}},
         std::nullopt,
         en,
         S::variable,
         "LC_ALL=en_US"},
        {"",
         {{"LC_ALL", "hu_HU.ISO-8859-2"}, {"LANG", "C"}},
         std::nullopt,
         hu,
         S::variable,
         "LC_ALL=hu_HU.ISO-8859-2"},
        // An empty variable is as good as none.
        {"", {{"LC_ALL", ""}, {"LANG", "hu_HU"}}, std::nullopt, hu, S::variable, "LANG=hu_HU"},
        {"", {{"LC_ALL", ""}}, hu, hu, S::windows, ""},
        // Only a value that starts with "hu" is Hungarian.
        {"", {{"LANG", "en_HU"}}, std::nullopt, en, S::variable, "LANG=en_HU"},
        {"", {}, hu, hu, S::windows, ""},
        {"", {}, en, en, S::windows, ""},
        // Not a language: the command line refuses it; until then, the
        // environment decides the language of the message.
        {"de", {{"LANG", "hu_HU"}}, std::nullopt, hu, S::variable, "LANG=hu_HU"},
    };
    for (const Case &c : cases) {
        const explain::LanguageChoice choice = explain::chooseLanguage(
            c.option,
            [&c](const char *name) -> const char * {
                // Takes the place of getenv: null for a variable that is not set, an empty string
                // for one set to nothing, so that chooseLanguage meets both cases and the real
                // environment plays no part.
                const auto found = c.env.find(name);
                return found == c.env.end() ? nullptr : found->second.c_str();
            },
            c.system);
        EXPECT_EQ(choice.language, c.language) << c.option << " " << c.setting;
        EXPECT_EQ(choice.source, c.source) << c.option << " " << c.setting;
        EXPECT_EQ(choice.setting, c.setting) << c.option;
    }
}

// Each sentence of the English catalogue, cut at its placeholders: the
// pieces long enough to be English words and not also Hungarian text (the
// commands and the examples of a hint are the same in both).
std::vector<std::string> englishPieces() {
    // Gathered in full before the first piece is cut, since an English piece may turn up in the
    // Hungarian text of a different message.
    std::string allHungarian;
    for (int i = 0; i < static_cast<int>(Msg::count); ++i)
        allHungarian += explain::message(static_cast<Msg>(i), Language::hungarian);
    std::vector<std::string> pieces;
    for (int i = 0; i < static_cast<int>(Msg::count); ++i) {
        const std::string text = explain::message(static_cast<Msg>(i), Language::english);
        std::size_t from = 0;
        for (std::size_t at = 0; at <= text.size(); ++at) {
            const bool cut = at == text.size() || text[at] == '\n' || text[at] == '{';
            if (!cut)
                continue;
            std::string piece = text.substr(from, at - from);
            // A piece of nothing but blanks and punctuation ends up empty: find_first_not_of gives
            // npos here, which erases it all, and on the empty string the npos + 1 of the next
            // line wraps to 0.
            piece.erase(0, piece.find_first_not_of(" ,.:;()"));
            piece.erase(piece.find_last_not_of(" ,.:;()") + 1);
            // The length and the blank rule out single words and scraps, which could occur in
            // Hungarian output by chance. In "The rows {} agree on {}." both "The rows" and "agree
            // on" are just long enough at eight characters, and the final full stop is trimmed to
            // nothing.
            if (piece.size() >= 8 && piece.find(' ') != std::string::npos &&
                allHungarian.find(piece) == std::string::npos)
                pieces.push_back(piece);
            // Moves to the closing brace, so that the name inside a placeholder does not begin the
            // next piece.
            if (at < text.size() && text[at] == '{')
                at = text.find('}', at);
            from = at + 1;
        }
    }
    return pieces;
}

// The problems the tests explain: the examples, and slips of every kind of
// hint, a problem larger than is shown whole, an empty left side and an
// attribute in no component.
std::vector<std::pair<std::string, std::string>> problems() {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto &entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        all.push_back({entry.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), {})});
    }
    // The literals are split after the bytes A0 and 92 because a hex escape takes in every hex
    // digit that follows, and the E or A after it is one. The bytes form a no-break space and a
    // right arrow in UTF-8.
    all.push_back({"slips", "A B;C\tD\xC2\xA0"
                            "E\n\nA, B -> C\nB=>D\nC-D\nD\xE2\x86\x92"
                            "A\nAE\nC\x01->D\n"});
    all.push_back({"blank separator", "A,B\n  \nB->C\n"});
    all.push_back({"no empty line", "\xEF\xBB\xBF"
                                    "A,b\nB,C\r\nB->C\r\nA->b\r\n"});
    all.push_back({"old Mac line ends", "A,B\rB,C\r\rB->C\r"});
    all.push_back({"empty left side", "A,B,C\nC,D\n\n->A\nC->D\n"});
    all.push_back({"no components", "\nA->B\n"});
    std::string large;
    // 30 components over the letters A to M. The second letter is D for even r and K for odd r,
    // because 7r + 3 leaves 3 or 10 when divided by 14; N is therefore in no component. r = 16
    // gives "D,D", an attribute named twice.
    for (int r = 0; r < 30; ++r)
        large += std::string(1, static_cast<char>('A' + r % 13)) + "," +
                 std::string(1, static_cast<char>('A' + (r * 7 + 3) % 14)) + "\n";
    large += "\n";
    for (int d = 0; d < 14; ++d)
        large += std::string(1, static_cast<char>('A' + d)) + "->" +
                 std::string(1, static_cast<char>('A' + (d + 1) % 14)) + "\n";
    all.push_back({"large", large});
    return all;
}

// The texts of a JSON explanation a person reads: every string but the
// words for programs and the tool's own verdict, which is Hungarian.
void readableTexts(const nlohmann::json &value, const std::string &key, std::string &out) {
    // Strings under these keys are left out whether they stand alone or in an array, because an
    // array hands its own key down to its items.
    static const std::set<std::string> forPrograms = {
        "kind", "verdict", "report_verdict", "repaired_verdict", "symbols", "keys_not_computed",
        "form"};
    if (value.is_object()) {
        for (auto item = value.begin(); item != value.end(); ++item)
            readableTexts(item.value(), item.key(), out);
    } else if (value.is_array()) {
        for (const auto &item : value)
            readableTexts(item, key, out);
    } else if (value.is_string() && !forPrograms.count(key)) {
        // The line end keeps two neighbouring texts from running together into a match that
        // neither holds.
        out += value.get<std::string>() + "\n";
    }
}

struct Rendered {
    std::string text, html, json;
};

Rendered renderedIn(const std::string &problem, Language language, explain::Detail detail) {
    // Must come first: explainLoadedProblem is given no problem and explains the one loaded last.
    processBytes(problem);
    const explain::Explanation e = explain::explainLoadedProblem("problem.txt", detail, language);
    Rendered out{explain::renderText(e, language), explain::renderHtml(e, language), std::string()};
    readableTexts(nlohmann::json::parse(explain::renderJson(e, language)), "", out.json);
    return out;
}

TEST(HungarianExplanations, HoldEverySectionAndNoEnglishSentence) {
    const std::vector<std::string> pieces = englishPieces();
    // Every piece is later expected to be absent, which a short or empty list would pass without
    // testing much.
    ASSERT_GT(pieces.size(), 100u);
    for (const auto &problem : problems())
        for (explain::Detail detail : {explain::Detail::sized, explain::Detail::everything}) {
            const Rendered hu = renderedIn(problem.second, Language::hungarian, detail);
            const Rendered en = renderedIn(problem.second, Language::english, detail);
            const bool lossy = en.text.find("Verdict: not lossless") != std::string::npos;
            for (Msg heading : {Msg::problemHeading, Msg::hintsHeading, Msg::designHeading,
                                Msg::finalHeading, Msg::counterexampleHeading}) {
                if (heading == Msg::counterexampleHeading && !lossy)
                    continue;
                for (Language language : {Language::hungarian, Language::english}) {
                    const Rendered &r = language == Language::hungarian ? hu : en;
                    const std::string line = explain::message(heading, language);
                    // With line ends on both sides, the heading must have a line to itself; the
                    // same words within a sentence do not count.
                    EXPECT_NE(r.text.find("\n" + line + "\n"), std::string::npos)
                        << problem.first << ": " << line;
                    EXPECT_NE(r.html.find("<h2>" + line + "</h2>"), std::string::npos)
                        << problem.first << ": " << line;
                }
            }
            EXPECT_NE(hu.text.find(explain::message(Msg::initialHeading, Language::hungarian)),
                      std::string::npos);
            EXPECT_NE(hu.text.find(explain::message(Msg::chaseHeading, Language::hungarian)),
                      std::string::npos);
            EXPECT_NE(hu.html.find("<html lang=\"hu\">"), std::string::npos);
            EXPECT_NE(en.html.find("<html lang=\"en\">"), std::string::npos);
            for (const std::string &piece : pieces) {
                EXPECT_EQ(hu.text.find(piece), std::string::npos)
                    << problem.first << " text: " << piece;
                EXPECT_EQ(hu.html.find(piece), std::string::npos)
                    << problem.first << " HTML: " << piece;
                EXPECT_EQ(hu.json.find(piece), std::string::npos)
                    << problem.first << " JSON: " << piece;
            }
            // And the other way round: no Hungarian letter in English.
            for (const char *accented : {"á", "é", "ő", "ű", "„"}) {
                EXPECT_EQ(en.text.find(accented), std::string::npos) << problem.first;
                EXPECT_EQ(en.json.find(accented), std::string::npos) << problem.first;
            }
        }
}

// The text with its lines joined again, as one paragraph.
std::string flattened(const std::string &text) {
    std::string out;
    // Any run of blanks and line ends becomes one blank, so a phrase is found wherever the text
    // was wrapped.
    for (char ch : text)
        if (ch == '\n' || ch == ' ') {
            if (out.empty() || out.back() != ' ')
                out += ' ';
        } else
            out += ch;
    return out;
}

// More lines to repair than are named: the named ones are listed with
// commas, and the rest counted.
TEST(HungarianExplanations, RepairedLinesBeyondThoseNamed) {
    std::string problem = "A,B\nB,C\n\n";
    for (int d = 0; d < 10; ++d)
        problem += "A, B -> C\n";
    const Rendered en = renderedIn(problem, Language::english, explain::Detail::sized);
    EXPECT_NE(flattened(en.text).find("(lines 4, 5, 6, 7, 8, 9, 10, 11 and 2 more repaired)"),
              std::string::npos)
        << en.text;
    const Rendered hu = renderedIn(problem, Language::hungarian, explain::Detail::sized);
    EXPECT_NE(flattened(hu.text).find("(a 4., 5., 6., 7., 8., 9., 10., 11. sor és további 2 sor"),
              std::string::npos)
        << hu.text;
}

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character, and only
// those are counted. "köz" is four bytes long and gives 3.
std::size_t shownWidth(const std::string &line) {
    std::size_t shown = 0;
    for (char ch : line)
        shown += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return shown;
}

// The text's paragraphs are filled to 79 columns by characters, not bytes:
// each line but the last of the verdict's paragraph holds as many words as
// fit.
TEST(HungarianExplanations, FillLinesByCharactersNotBytes) {
    for (const auto &problem : problems()) {
        const Rendered hu = renderedIn(problem.second, Language::hungarian, explain::Detail::sized);
        // Starts after the first blank line that follows the verdict, the 2 skipping its two line
        // ends.
        const std::size_t start = hu.text.find("\n\n", hu.text.find("Eredmény:")) + 2;
        const std::string paragraph = hu.text.substr(start, hu.text.find("\n\n", start) - start);
        std::vector<std::string> lines;
        for (std::size_t from = 0, end = 0; from <= paragraph.size(); from = end + 1) {
            end = paragraph.find('\n', from);
            if (end == std::string::npos)
                end = paragraph.size();
            lines.push_back(paragraph.substr(from, end - from));
        }
        ASSERT_GE(lines.size(), 2u) << problem.first;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(shownWidth(lines[i]), 79u) << problem.first << ": " << lines[i];
            if (i + 1 < lines.size()) {
                // The first word of the next line, with a blank before it, must not have fitted:
                // after 74 characters a word of 5 makes 80 and passes, while one of 4 makes 79 and
                // fails. Filling by bytes would fail here, because accented letters would count
                // twice and lines would end early.
                EXPECT_GT(shownWidth(lines[i]) + 1 +
                              shownWidth(lines[i + 1].substr(0, lines[i + 1].find(' '))),
                          79u)
                    << problem.first << ": " << lines[i];
            }
        }
    }
}

} // namespace
