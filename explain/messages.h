// Every sentence lossless-explain writes for people, once per language, in
// one catalogue (messages.cpp). A message is a whole sentence or heading
// with placeholders:
//   {}       the next word handed over, in order
//   {1} {2}  the word handed over in that place, for word orders that
//            differ between the languages
//   {a} {A}  the Hungarian article (a or az; A or Az at the start of a
//            sentence) that fits the word of the placeholder after it
// JSON keys and the hint kinds are words for programs and stay out of it.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace explain {

enum class Language { english, hungarian };

// The language the wording and the renderers use on this thread: English
// unless a LanguageScope says otherwise.
Language currentLanguage();

// Sets the language for as long as it lives, then puts the earlier one back.
class LanguageScope {
  public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

  private:
    Language earlier_;
};

// How the language of a run was chosen.
enum class LanguageSource { option, variable, windows, none };

struct LanguageChoice {
    Language language;
    LanguageSource source;
    std::string setting; // for a variable, as "LANG=hu_HU.UTF-8"
};

// option is --lang's value ("hu" or "en"; anything else is not a choice and
// is refused by the command line). Without one, the first of LC_ALL,
// LC_MESSAGES and LANG that variable finds set and not empty decides: a
// value starting with "hu" is Hungarian, any other English. Without those,
// system, the language of the user interface where there is one (Windows),
// and else English.
LanguageChoice chooseLanguage(const std::string &option,
                              const std::function<const char *(const char *)> &variable,
                              std::optional<Language> system);

// The language of the Windows user interface; none elsewhere.
std::optional<Language> systemLanguage();

// The identifiers of the messages; the catalogue holds them in this order.
enum class Msg {
    // Lists and small words used inside sentences.
    listAnd,
    quoted,
    none,
    standardInput,
    standardOutput,
    // The verdict and its reason.
    verdictLossless,
    verdictLossy,
    verdictLine,
    verdictNoteOneHint,
    verdictNoteHints,
    reasonLossless,
    reasonNoComponents,
    reasonUncoveredOne,
    reasonUncoveredMany,
    reasonLossy,
    // The hints' repair.
    repairOneLine,
    repairManyLines,
    repairedLine,
    repairedLines,
    repairedLinesMore,
    repairedLineNumber,
    repairedUndecided,
    repairedStillLossless,
    repairedStillLossy,
    repairedNowLossless,
    repairedNowLossy,
    // The problem as read.
    problemHeading,
    attributesInOrder,
    attributesNone,
    componentsHeading,
    componentRead,
    dependenciesHeading,
    dependencyRead,
    dependencyEmpty,
    dependencyLabel,
    emptyDependencyLabel,
    htmlLineColumn,
    htmlWrittenColumn,
    htmlReadColumn,
    htmlComponentRead,
    htmlDependencyRead,
    htmlDependencyEmpty,
    // Hints.
    hintsHeading,
    hintLine,
    hintsNone,
    htmlHintsNone,
    hintByteOrderMark,
    hintSpaceInDependency,
    hintTypedArrow,
    hintNotAsciiInDependency,
    hintWrongArrow,
    hintNoArrow,
    hintSingleDash,
    hintArrowInComponent,
    hintBlankSeparator,
    hintSeparatorInComponent,
    hintSeparatorsInComponent,
    hintStrayCarriageReturn,
    hintCarriageReturnLineEnds,
    hintLetterCase,
    hintAttributeInNoComponent,
    oneSpace,
    manySpaces,
    oneTab,
    manyTabs,
    oneNoBreakSpace,
    manyNoBreakSpaces,
    oneCarriageReturn,
    manyCarriageReturns,
    namedTab,
    namedNoBreakSpace,
    // Tableaux and the chase.
    initialHeading,
    htmlInitialHeading,
    htmlInitialNote,
    finalHeading,
    noTableau,
    chaseHeading,
    htmlChaseHeading,
    htmlChaseIntro,
    htmlChaseOutlined,
    mergeRule,
    passHeading,
    htmlPassHeading,
    nothingChanged,
    htmlNothingChanged,
    stepNumber,
    afterPass,
    stepAgree,
    stepEmptyLeft,
    stepOneRow,
    stepRows,
    stepRowsMore,
    stopCompleteFromStart,
    stopComplete,
    stopNoChange,
    summarySteps,
    summaryStepsOnePass,
    summaryPerPass,
    summaryPerDependency,
    summaryCompleteRows,
    summaryPass,
    summaryMorePasses,
    summaryMoreDependencies,
    // What a large problem's explanation leaves out.
    leftOutNote,
    moreRows,
    moreComponents,
    moreDependencies,
    moreHints,
    moreProjections,
    moreLost,
    moreKeys,
    jsonLeftOutHow,
    // The counterexample.
    counterexampleHeading,
    counterexampleNoComponents,
    counterexampleInstance,
    htmlCounterexampleInstance,
    counterexampleSatisfies,
    projectionsHeading,
    projectionOnto,
    projectionAllA,
    joinUncoveredOne,
    joinUncoveredMany,
    joinExtraTuple,
    // Dependencies, keys and normal forms.
    designHeading,
    designTooLarge,
    noDependencies,
    preserved,
    onlyOneLost,
    oneLost,
    manyLost,
    noneLostSomeUnchecked,
    lostNothingAdded,
    lostAdded,
    stepAdds,
    emptyLeftAdds,
    oneUnchecked,
    manyUnchecked,
    oneKey,
    manyKeys,
    tooManyKeys,
    keysTooLong,
    formsHeading,
    bcnf,
    third,
    neither,
    itsKey,
    itsKeys,
    tooWide,
    formTooLong,
    // The command line.
    help,
    helpLanguageFromOption,
    helpLanguageFromVariable,
    helpLanguageFromWindows,
    helpLanguageDefault,
    seeHelp,
    noProblem,
    twoProblems,
    unknownOption,
    unknownFormat,
    needsFormat,
    unknownSteps,
    needsSteps,
    unknownLanguage,
    needsLanguage,
    needsFile,
    unreadable,
    cannotWriteOutput,
    cannotCreateOutput,
    outputIsProblem,
    notEnoughMemory,
    cannotOpenProblem,
    problemIsUtf16,
    cannotReadProblem,
    count // not a message: how many there are
};

// The message in the current language, or in the one named.
const char *message(Msg id);
const char *message(Msg id, Language language);

// The message with its placeholders filled in (see the top of this file).
std::string filled(Msg id, std::initializer_list<std::string> words);
std::string filled(const char *text, std::initializer_list<std::string> words);

// The Hungarian article for a word as it is read aloud: "az" before a vowel
// sound, "a" before any other. A number in digits (an ordinal's dot and
// group separators allowed) is read as Hungarian numbers are, a letter by
// its Hungarian name (az A, a B, az F, a K); a leading "{", "(" or quote is
// skipped, as a set of attributes is read as its first member.
std::string article(const std::string &word);

// The case ending -ban/-ben of an ordinal in digits, by the vowels of the
// spoken ordinal: 1.-ben, 2.-ban, 3.-ban, 10.-ben, 22.-ben, 100.-ban.
std::string ordinalInSuffix(unsigned long long n);

// A number with groups of three digits for large numbers: 10,000 in
// English, 10 000 in Hungarian.
std::string groupedNumber(unsigned long long n);

} // namespace explain
