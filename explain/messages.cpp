/*
 * Holds the program's messages in English and Hungarian and builds finished sentences from them. A
 * message id is the index into one constant table, the language of the calling thread picks the
 * column, and the filling routine copies the chosen text while replacing its placeholders with the
 * caller's words. For Hungarian it also picks the article "a" or "az" from the word that follows,
 * so number formatting and article choice must agree on how a number is written. The language is
 * per-thread state that a scope object sets and puts back, so a scope has to be open before
 * messages are looked up. Separate functions decide the language from an option, environment
 * variables or the system, and they return the choice without setting it.
 */
#include "messages.h"

#include <cstddef>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
#include <string>
#include <string_view>

namespace explain {

namespace {

// Each thread has its own copy, which starts as English. A thread started while a LanguageScope is
// open elsewhere does not inherit that language and needs a scope of its own. In return, two
// threads can write in different languages at once without a lock.
thread_local Language current = Language::english;

// One row of the catalogue. The texts are string literals, so the pointers that message() hands
// out stay valid for the whole run and nobody has to free them.
struct Entry {
    // Not needed for the lookup, which goes by position. It is stored so that catalogueComplete()
    // can compare it with the position, which turns a misplaced row into a build error.
    Msg id;
    // Uses plain "{}" placeholders, so the order of the words in the English sentence is the order
    // in which a caller passes them, for both languages.
    const char *english;
    // Takes the same words as the English text. Where Hungarian needs them in another order it
    // numbers them from 1, as "{2} sorból {1}" does. "{a}" and "{A}" take no word: they stand for
    // the article that fits the next placeholder, in lower case or as a capital at the start of a
    // sentence.
    const char *hungarian;
};

// In Hungarian, quotes are „ and ”; a noun after a number stays singular
// (3 sor), and an ordinal keeps its dot (a 3. sor).
constexpr Entry catalogue[] = {
    {Msg::listAnd, " and ", " és "},
    {Msg::quoted, "\"{}\"", "„{}”"},
    {Msg::none, "none", "nincs"},
    {Msg::standardInput, "standard input", "szabványos bemenet"},
    {Msg::standardOutput, "standard output", "szabványos kimenet"},

    {Msg::verdictLossless, "lossless", "veszteségmentes"},
    {Msg::verdictLossy, "not lossless", "nem veszteségmentes"},
    {Msg::verdictLine, "Verdict: {}", "Eredmény: {}"},
    {Msg::verdictNoteOneHint, "for the file as written; see the hint",
     "a fájlra, ahogy le van írva; lásd a tippet"},
    {Msg::verdictNoteHints, "for the file as written; see the {} hints",
     "a fájlra, ahogy le van írva; lásd {a} {} tippet"},
    {Msg::reasonLossless,
     "The decomposition is lossless: the tableau has a row of all \"a\" (row {}), so every tuple "
     "of the join of the projections is a tuple of the relation.",
     "A felbontás veszteségmentes: a tablónak van csupa „a” sora ({a} {}. sor), így a vetületek "
     "természetes összekapcsolásának minden sora benne van a relációban."},
    {Msg::reasonNoComponents,
     "The decomposition is not lossless: the file has no components, so the tableau has no row "
     "that could become all \"a\".",
     "A felbontás nem veszteségmentes: a fájlban nincs egyetlen tag sem, így a tablónak nincs "
     "olyan sora, amely csupa „a” lehetne."},
    {Msg::reasonUncoveredOne,
     "The decomposition is not lossless: the attribute {} occurs in no component, so no row of "
     "the tableau can become all \"a\", and the natural join of the projections lacks what no "
     "component holds (the counterexample).",
     "A felbontás nem veszteségmentes: {a} {} attribútum egyik tagban sem szerepel, így a tabló "
     "egyetlen sora sem lehet csupa „a”, és a vetületek természetes összekapcsolásából hiányzik "
     "az, amit egyik tag sem tartalmaz (ez az ellenpélda)."},
    {Msg::reasonUncoveredMany,
     "The decomposition is not lossless: the attributes {} occur in no component, so no row of "
     "the tableau can become all \"a\", and the natural join of the projections lacks what no "
     "component holds (the counterexample).",
     "A felbontás nem veszteségmentes: {a} {} attribútumok egyik tagban sem szerepelnek, így a "
     "tabló egyetlen sora sem lehet csupa „a”, és a vetületek természetes összekapcsolásából "
     "hiányzik az, amit egyik tag sem tartalmaz (ez az ellenpélda)."},
    {Msg::reasonLossy,
     "The decomposition is not lossless: the chase ends with no row of all \"a\", and the final "
     "tableau is a relation that satisfies every dependency yet loses a tuple in the join (the "
     "counterexample).",
     "A felbontás nem veszteségmentes: a chase-eljárás végén nincs csupa „a” sor, és a végső "
     "tabló olyan reláció, amely minden függőséget teljesít, mégsem kapható vissza a vetületei "
     "természetes összekapcsolásával (ez az ellenpélda)."},

    {Msg::repairOneLine, "probably meant: {}", "valószínűleg ezt akarta írni: {}"},
    {Msg::repairManyLines, "probably meant, as {} lines: {}",
     "valószínűleg ezt akarta írni, {} sorban: {}"},
    {Msg::repairedLine, "line {}", "{a} {} sor"},
    {Msg::repairedLines, "lines {}", "{a} {} sor"},
    {Msg::repairedLinesMore, "lines {} and {} more", "{a} {} sor és további {} sor"},
    {Msg::repairedLineNumber, "{}", "{}."},
    {Msg::repairedUndecided,
     "The hints would repair {}; with more than {} lines to repair, the file is too far from "
     "anything meant to be decided as probably meant.",
     "A tippek szerint javítandó {}, de több mint {} javítandó sorral a fájl túl messze van "
     "bármitől, amit jelenthetett, ezért a valószínű szándék szerinti eredmény nem dönthető el."},
    {Msg::repairedStillLossless,
     "Read as probably meant ({} repaired), the decomposition is lossless all the same.",
     "A valószínű szándék szerint olvasva ({} javításával) a felbontás ugyanúgy "
     "veszteségmentes."},
    {Msg::repairedStillLossy,
     "Read as probably meant ({} repaired), the decomposition is not lossless either.",
     "A valószínű szándék szerint olvasva ({} javításával) a felbontás így sem "
     "veszteségmentes."},
    {Msg::repairedNowLossless,
     "Read as probably meant ({} repaired), the decomposition is lossless.",
     "A valószínű szándék szerint olvasva ({} javításával) a felbontás veszteségmentes."},
    {Msg::repairedNowLossy,
     "Read as probably meant ({} repaired), the decomposition is not lossless.",
     "A valószínű szándék szerint olvasva ({} javításával) a felbontás nem veszteségmentes."},

    {Msg::problemHeading, "The problem as read", "A feladat, ahogy a program beolvasta"},
    {Msg::attributesInOrder, "Attributes, in column order: {}",
     "Attribútumok, oszlopsorrendben: {}"},
    {Msg::attributesNone, "Attributes, in column order: none",
     "Attribútumok, oszlopsorrendben: nincsenek"},
    {Msg::componentsHeading,
     "Components (a tableau row each):", "A felbontás tagjai (mindegyik a tabló egy sora):"},
    {Msg::componentRead, "row {}, line {}: \"{}\" is {}",
     "{}. sor, a fájl {}. sora: „{}”, azaz {}"},
    {Msg::dependenciesHeading, "Dependencies:", "Függőségek:"},
    {Msg::dependencyRead, "line {}: \"{}\" is {}", "a fájl {}. sora: „{}”, azaz {}"},
    {Msg::dependencyEmpty, "line {}: \"{}\" is empty and changes nothing",
     "a fájl {}. sora: „{}” üres, és nem változtat semmin"},
    {Msg::dependencyLabel, "{} (line {})", "{} (a fájl {}. sora)"},
    {Msg::emptyDependencyLabel, "the empty dependency after the last line",
     "az utolsó sor utáni üres függőség"},
    {Msg::htmlLineColumn, "line", "sor"},
    {Msg::htmlWrittenColumn, "as written", "ahogy írva van"},
    {Msg::htmlReadColumn, "read as", "jelentése"},
    {Msg::htmlComponentRead, "component, row {}: {}", "tag, {}. sor: {}"},
    {Msg::htmlDependencyRead, "dependency: {}", "függőség: {}"},
    {Msg::htmlDependencyEmpty, "dependency: empty, changes nothing",
     "függőség: üres, nem változtat semmin"},

    {Msg::hintsHeading, "Hints", "Tippek"},
    {Msg::hintLine, "line {}: ", "{}. sor: "},
    {Msg::hintsNone, "none: nothing in the file looks like a common mistake",
     "nincs: a fájlban semmi sem hasonlít gyakori hibára"},
    {Msg::htmlHintsNone, "None: nothing in the file looks like a common mistake.",
     "Nincs: a fájlban semmi sem hasonlít gyakori hibára."},
    {Msg::hintByteOrderMark,
     "the file starts with a UTF-8 byte-order mark (EF BB BF); it was skipped, not read as "
     "attributes",
     "a fájl UTF-8 bájtsorrend-jelöléssel (EF BB BF) kezdődik; ezt a program átugrotta, nem "
     "olvasta attribútumként"},
    {Msg::hintSpaceInDependency,
     "a space in a dependency line is an attribute of its own, ' '; only commas separate here: "
     "write A,B->C, not A, B -> C",
     "a függőségsorban a szóköz önálló attribútum (' '); itt csak a vessző választ el: A,B->C a "
     "helyes, nem A, B -> C"},
    {Msg::hintTypedArrow,
     "the arrow typed as {} is a character outside ASCII, not '->': its bytes are read as "
     "attributes of their own; write '->'",
     "{a} {} alakban beírt nyíl ASCII-n kívüli karakter, nem '->': a bájtjai önálló "
     "attribútumként olvasódnak be; írjon helyette '->' jelet"},
    {Msg::hintNotAsciiInDependency,
     "bytes that are not printable ASCII ({}) are attributes of their own",
     "a nyomtatható ASCII-karakterek körén kívül eső bájtok ({}) önálló attribútumok"},
    {Msg::hintWrongArrow, "'=>' is not the arrow: '=' and '>' are read as attributes; write '->'",
     "a '=>' nem nyíl: a '=' és a '>' attribútumként olvasódik be; írjon helyette '->' jelet"},
    {Msg::hintNoArrow,
     "no '-' in this dependency line: all of it is the left side and the right side is empty, "
     "so it changes nothing; write LEFT->RIGHT",
     "ebben a függőségsorban nincs '-': az egész sor a bal oldal, a jobb oldal üres, így a "
     "függőség nem változtat semmin; írja így: BAL->JOBB"},
    {Msg::hintSingleDash,
     "the first '-' ends the left side and the character after it is skipped, whatever it is: "
     "here {} is skipped, not read; write '->'",
     "az első '-' lezárja a bal oldalt, az utána álló karaktert pedig a program mindenképp "
     "átugorja: itt {a} {} karakter maradt ki; írjon '->' jelet"},
    {Msg::hintArrowInComponent,
     "a component line holds {}: the empty line between the components and the dependencies is "
     "probably missing, so this dependency was read as a component",
     "egy tagsorban {} áll: valószínűleg hiányzik az üres sor a tagok és a függőségek közül, "
     "ezért ez a függőség tagként olvasódott be"},
    {Msg::hintBlankSeparator,
     "this line looks empty but holds {}, so it does not end the components: it and the "
     "dependency lines after it were read as components; the line between the sections must "
     "hold nothing",
     "ez a sor üresnek látszik, de {} van benne, ezért nem zárja le a tagokat: ez és az utána "
     "következő függőségsorok tagként olvasódtak be; a két rész közötti sorban semmi sem "
     "állhat"},
    {Msg::hintSeparatorInComponent,
     "in a component line, {} is read as an attribute of its own, not as a separator: only "
     "commas and spaces separate attributes",
     "egy tagsorban {} önálló attribútum, nem elválasztójel: az attribútumokat csak a vessző és "
     "a szóköz választja el"},
    {Msg::hintSeparatorsInComponent,
     "in a component line, {} are each read as an attribute of their own, not as separators: "
     "only commas and spaces separate attributes",
     "egy tagsorban {} mind önálló attribútumok, nem elválasztójelek: az attribútumokat csak a "
     "vessző és a szóköz választja el"},
    {Msg::hintStrayCarriageReturn,
     "this line ends in a CR (\\x0D) that is not right before an LF, so it is not part of the "
     "line end: it is read as an attribute",
     "ez a sor olyan CR-rel (\\x0D) végződik, amely nem közvetlenül egy LF előtt áll, ezért nem "
     "része a sorvégnek: attribútumként olvasódik be"},
    {Msg::hintCarriageReturnLineEnds,
     "this line holds CRs (\\x0D) with text after them, as a file whose lines end in a CR alone "
     "(as on an old Mac) has; only an LF ends a line, so {} lines were read as one, each CR as "
     "an attribute",
     "ebben a sorban CR-ek (\\x0D) állnak, utánuk szöveggel, ahogy azokban a fájlokban, "
     "amelyekben a sorokat egyetlen CR zárja (mint a régi Macen); sort csak az LF zár le, ezért "
     "{} sor egyetlen sorként olvasódott be, minden CR pedig attribútumként"},
    {Msg::hintLetterCase,
     "{} here and {} (line {}) are different attributes, as upper and lower case differ; if one "
     "attribute is meant, write it the same way everywhere",
     "{a} {} itt és {a} {} (a fájl {}. sora) két különböző attribútum, mert a kis- és a nagybetű "
     "különbözik; ha ugyanazt az attribútumot jelentik, írja mindenhol ugyanúgy"},
    {Msg::hintAttributeInNoComponent,
     "attribute {} occurs in no component, so no decomposition of this schema can be lossless",
     "{a} {} attribútum egyik tagban sem szerepel, így ennek a sémának egyetlen felbontása sem "
     "lehet veszteségmentes"},
    {Msg::oneSpace, "a space", "egy szóköz"},
    {Msg::manySpaces, "{} spaces", "{} szóköz"},
    {Msg::oneTab, "a tab", "egy tabulátor"},
    {Msg::manyTabs, "{} tabs", "{} tabulátor"},
    {Msg::oneNoBreakSpace, "a no-break space", "egy nem törhető szóköz"},
    {Msg::manyNoBreakSpaces, "{} no-break spaces", "{} nem törhető szóköz"},
    {Msg::oneCarriageReturn, "a CR", "egy CR"},
    {Msg::manyCarriageReturns, "{} CRs", "{} CR"},
    {Msg::namedTab, "a tab (\\x09)", "a tabulátor (\\x09)"},
    {Msg::namedNoBreakSpace, "a no-break space (\\xC2\\xA0)", "a nem törhető szóköz (\\xC2\\xA0)"},

    {Msg::initialHeading,
     "The initial tableau (row r: \"a\" in its component's columns, b<r> elsewhere)",
     "A kezdeti tabló (az r. sorban „a” áll a tagja oszlopaiban, máshol b<r>)"},
    {Msg::htmlInitialHeading, "The initial tableau", "A kezdeti tabló"},
    {Msg::htmlInitialNote,
     "Row r holds &quot;a&quot; in its component's columns and b&lt;r&gt; elsewhere; each "
     "symbol has a colour of its own.",
     "Az r. sorban „a” áll a tagja oszlopaiban, máshol b&lt;r&gt;; minden szimbólumnak saját "
     "színe van."},
    {Msg::finalHeading, "The final tableau", "A végső tabló"},
    {Msg::noTableau, "There is no tableau: the file has no components.",
     "Nincs tabló: a fájlban nincs egyetlen tag sem."},
    {Msg::chaseHeading, "The chase, pass by pass (each pass applies every dependency in order)",
     "A chase-eljárás menetenként (minden menet sorban alkalmazza az összes függőséget)"},
    {Msg::htmlChaseHeading, "The chase", "A chase-eljárás"},
    {Msg::htmlChaseIntro,
     "Each pass applies every dependency, in order, to the rows that agree on its left side.",
     "Minden menet sorban alkalmazza az összes függőséget azokra a sorokra, amelyek a "
     "függőség bal oldalán megegyeznek."},
    {Msg::htmlChaseOutlined, "After each step, the cells it changed are outlined.",
     "Minden lépés után keret jelöli a lépésben megváltozott cellákat."},
    {Msg::mergeRule,
     "When two symbols become one, \"a\" stays over any \"b\", and of two \"b\" the one with the "
     "smaller number stays, as in a chase done by hand.",
     "Amikor két szimbólum eggyé válik, az index nélküli „a” marad meg bármely indexes „b” "
     "helyett, két „b” közül pedig a kisebb indexű, ahogy a kézzel végzett chase-eljárásban is."},
    {Msg::passHeading, "Pass {}:", "{}. menet:"},
    {Msg::htmlPassHeading, "Pass {}", "{}. menet"},
    {Msg::nothingChanged, "nothing changed", "nem változott semmi"},
    {Msg::htmlNothingChanged, "Nothing changed.", "Nem változott semmi."},
    {Msg::stepNumber, "step {}: ", "{}. lépés: "},
    {Msg::afterPass, "After pass {} (* marks the cells it changed):",
     "{A} {}. menet után (* jelöli a menetben megváltozott cellákat):"},
    {Msg::stepAgree, "{}: rows {} and {} agree on {}; in column {}, {} becomes {} ({})",
     "{}: {a} {}. és {a} {}. sor megegyezik {a} {} attribútumokon; {a} {} oszlopban „{}” "
     "helyére „{}” kerül ({})"},
    {Msg::stepEmptyLeft,
     "{}: rows {} and {} (an empty left side holds for any rows); in column {}, {} becomes {} "
     "({})",
     "{}: {a} {}. és {a} {}. sor (az üres bal oldalon bármely két sor megegyezik); {a} {} "
     "oszlopban „{}” helyére „{}” kerül ({})"},
    {Msg::stepOneRow, "row {}", "érintett sor: {}"},
    {Msg::stepRows, "rows {}", "érintett sorok: {}"},
    {Msg::stepRowsMore, "rows {}, ... {} rows in all", "érintett sorok: {}, … összesen {} sor"},
    {Msg::stopCompleteFromStart,
     "Row {} was all \"a\" from the start; the chase stopped after pass {}.",
     "{A} {}. sor kezdettől fogva csupa „a” volt; a chase-eljárás {a} {}. menet után leállt."},
    {Msg::stopComplete,
     "Row {} became all \"a\" in pass {}. The chase looks for such a row at the end of each "
     "pass, so it stopped when pass {} was over.",
     "{A} {}. sor {a} {}. menetben lett csupa „a”. A chase-eljárás minden menet végén keres "
     "ilyen sort, ezért {a} {}. menet végén leállt."},
    {Msg::stopNoChange,
     "The chase stopped because pass {} changed nothing, and no row is all \"a\".",
     "A chase-eljárás leállt, mert {a} {}. menet nem változtatott semmin, és egyik sor sem "
     "csupa „a”."},
    {Msg::summarySteps, "The chase made {} steps in {} passes; the first {} are shown.",
     "A chase-eljárás {} lépést tett {} menetben; ebből az első {} látható."},
    {Msg::summaryStepsOnePass, "The chase made {} steps in {} pass; the first {} are shown.",
     "A chase-eljárás {} lépést tett {} menetben; ebből az első {} látható."},
    {Msg::summaryPerPass, "Steps per pass: {}.", "Lépések menetenként: {}."},
    {Msg::summaryPerDependency, "Steps per dependency, most first: {}.",
     "Lépések függőségenként, a legtöbbel kezdve: {}."},
    {Msg::summaryCompleteRows,
     "Rows all \"a\" after the chase: {} of {} ({} of them from the start).",
     "Csupa „a” sorok a chase-eljárás után: {2} sorból {1} ({3} már kezdettől fogva)."},
    {Msg::summaryPass, "pass {}", "{}. menet"},
    {Msg::summaryMorePasses, "and {} more passes with {} in all",
     "és további {} menet, összesen {} lépéssel"},
    {Msg::summaryMoreDependencies, "and {} more dependencies with {} in all",
     "és további {} függőség, összesen {} lépéssel"},

    {Msg::leftOutNote,
     "The problem is larger than a person reads through ({} rows, {} columns, {} steps), so "
     "shown are the first {} rows of each tableau and of each list and the first {} steps, with "
     "counts of the rest. Run lossless-explain with --steps all for every step and every row.",
     "A feladat nagyobb annál, amit egy ember végigolvas ({} sor, {} oszlop, {} lépés), ezért "
     "minden tablóból és listából csak az első {} sor, a lépésekből pedig az első {} látható, a "
     "többiből csak a számuk. Minden lépést és minden sort a lossless-explain --steps all "
     "kapcsolóval mutat meg."},
    {Msg::moreRows, "... and {} more rows ({} in all)", "… és további {} sor (összesen {})"},
    {Msg::moreComponents, "... and {} more components ({} in all)",
     "… és további {} tag (összesen {})"},
    {Msg::moreDependencies, "... and {} more dependencies ({} in all)",
     "… és további {} függőség (összesen {})"},
    {Msg::moreHints, "... and {} more hints ({} in all)", "… és további {} tipp (összesen {})"},
    {Msg::moreProjections, "... and {} more projections ({} in all)",
     "… és további {} vetület (összesen {})"},
    {Msg::moreLost, "... and {} more dependencies not preserved ({} in all)",
     "… és további {} meg nem őrzött függőség (összesen {})"},
    {Msg::moreKeys, "{} more", "további {}"},
    {Msg::jsonLeftOutHow, "lossless-explain --steps all --format json gives every item.",
     "A lossless-explain --steps all --format json minden elemet megad."},

    {Msg::counterexampleHeading, "Counterexample", "Ellenpélda"},
    {Msg::counterexampleNoComponents, "With no components there is nothing to join.",
     "Tagok nélkül nincs mit összekapcsolni."},
    {Msg::counterexampleInstance,
     "The final tableau read as a relation instance, one value per symbol (in\n  each column, "
     "\"a\" and each \"b\" are values of that attribute):",
     "A végső tabló relációként olvasva, szimbólumonként egy értékkel (minden\n  oszlopban az "
     "„a” és minden „b” az adott attribútum egy-egy értéke):"},
    {Msg::htmlCounterexampleInstance,
     "The final tableau read as a relation instance, one value per symbol (in each column, "
     "&quot;a&quot; and each &quot;b&quot; are values of that attribute). It satisfies every "
     "dependency: the last pass found none that changes it.",
     "A végső tabló relációként olvasva, szimbólumonként egy értékkel (minden oszlopban az „a” "
     "és minden „b” az adott attribútum egy-egy értéke). Ez a reláció minden függőséget "
     "teljesít: az utolsó menetben egyik sem változtatott rajta."},
    {Msg::counterexampleSatisfies,
     "It satisfies every dependency: the last pass found none that changes it.",
     "Ez a reláció minden függőséget teljesít: az utolsó menetben egyik sem változtatott "
     "rajta."},
    {Msg::projectionsHeading, "Its projections onto the components:", "Vetületei a tagokra:"},
    {Msg::projectionOnto, "onto {} (line {}): ", "{a} {} halmazra (a fájl {}. sora): "},
    {Msg::projectionAllA, "holds the all-\"a\" tuple from row {}",
     "{a} {}. sorból származó csupa „a” sort tartalmazza"},
    {Msg::joinUncoveredOne,
     "Since the attribute {} occurs in no component, the natural join of the projections has "
     "no such column: it never gives back a tuple of the relation in full.",
     "Mivel {a} {} attribútum egyik tagban sem szerepel, a vetületek természetes "
     "összekapcsolásában nincs ilyen oszlop: a reláció egyetlen sorát sem adja vissza teljes "
     "egészében."},
    {Msg::joinUncoveredMany,
     "Since the attributes {} occur in no component, the natural join of the projections has no "
     "such column: it never gives back a tuple of the relation in full.",
     "Mivel {a} {} attribútumok egyik tagban sem szerepelnek, a vetületek természetes "
     "összekapcsolásában nincsenek ilyen oszlopok: a reláció egyetlen sorát sem adja vissza "
     "teljes egészében."},
    {Msg::joinExtraTuple,
     "Each projection holds its component's all-\"a\" tuple (from that component's row), and "
     "those agree wherever they meet, so the natural join of the projections holds the tuple "
     "{}, which the instance does not hold: the join gives back more than the relation.",
     "Minden vetület tartalmazza a saját tagjának csupa „a” sorát (a tag tablósorából), és ezek "
     "mindenütt megegyeznek, ahol találkoznak, így a vetületek természetes összekapcsolása "
     "tartalmazza {a} {} sort, amely a relációban nincs benne: az összekapcsolás többet ad "
     "vissza, mint ami a relációban van."},

    {Msg::designHeading, "Dependencies, keys and normal forms",
     "Függőségek, kulcsok és normálformák"},
    {Msg::designTooLarge,
     "Dependency preservation, keys and normal forms are not computed for a problem of more than "
     "{} components or {} dependencies.",
     "A függőségőrzést, a kulcsokat és a normálformákat a program nem számítja ki, ha a "
     "feladatban több mint {} tag vagy {} függőség van."},
    {Msg::noDependencies,
     "With no dependencies, there is nothing for the decomposition to "
     "preserve.",
     "Függőségek nélkül a felbontásnak nincs mit megőriznie."},
    {Msg::preserved,
     "The decomposition preserves the dependencies: each of them follows from those that hold "
     "on the components.",
     "A felbontás függőségőrző: minden függőség következik azokból, amelyek a tagokon "
     "teljesülnek."},
    {Msg::onlyOneLost,
     "The decomposition does not preserve the dependency: it does not follow from those that "
     "hold on the components.",
     "A felbontás nem őrzi meg a függőséget: az nem következik azokból, amelyek a tagokon "
     "teljesülnek."},
    {Msg::oneLost,
     "The decomposition does not preserve the dependencies: 1 of the {} dependencies does not "
     "follow from those that hold on the components.",
     "A felbontás nem függőségőrző: {a} {} függőség közül egy nem következik azokból, amelyek a "
     "tagokon teljesülnek."},
    {Msg::manyLost,
     "The decomposition does not preserve the dependencies: {} of the {} dependencies do not "
     "follow from those that hold on the components.",
     "A felbontás nem függőségőrző: {a} {2} függőség közül {1} nem következik azokból, amelyek "
     "a tagokon teljesülnek."},
    {Msg::noneLostSomeUnchecked,
     "No dependency checked was found lost, but not all of them were checked.",
     "Az ellenőrzött függőségek közül egy sem veszett el, de a program nem mindegyiket "
     "ellenőrizte."},
    {Msg::lostNothingAdded,
     "{}: starting from {}, no component adds anything, so {} is never reached.",
     "{}: {a} {} halmazból indulva egyik tag sem ad hozzá semmit, így {a} {} halmaz sosem érhető "
     "el."},
    {Msg::lostAdded, "{}: starting from {}, {}; that gives {}, without {}.",
     "{}: {a} {} halmazból indulva {}; ez {a} {} halmazt adja, amelyből hiányzik {a} {}."},
    {Msg::stepAdds, "row {} adds {}", "{a} {}. sor hozzáadja {a} {} halmazt"},
    {Msg::emptyLeftAdds, "dependencies with an empty left side add {}",
     "az üres bal oldalú függőségek hozzáadják {a} {} halmazt"},
    {Msg::oneUnchecked,
     "1 dependency was not checked: checking it would take too long on a problem of this size.",
     "Egy függőséget a program nem ellenőrzött: ekkora feladaton az ellenőrzése túl sokáig "
     "tartana."},
    {Msg::manyUnchecked,
     "{} dependencies were not checked: checking them would take too long on a problem of this "
     "size.",
     "{} függőséget a program nem ellenőrzött: ekkora feladaton az ellenőrzésük túl sokáig "
     "tartana."},
    {Msg::oneKey, "The schema, all {} attributes, has one key: {}.",
     "Az egész sémának ({} attribútum) egy kulcsa van: {}."},
    {Msg::manyKeys, "The schema, all {} attributes, has {} keys: {}.",
     "Az egész sémának ({} attribútum) {} kulcsa van: {}."},
    {Msg::tooManyKeys, "The keys of the schema were not computed: it has more than {} of them.",
     "A séma kulcsait a program nem számította ki: több mint {} van belőlük."},
    {Msg::keysTooLong,
     "The keys of the schema were not computed: finding them would take too long on a problem "
     "of this size.",
     "A séma kulcsait a program nem számította ki: ekkora feladaton a keresésük túl sokáig "
     "tartana."},
    {Msg::formsHeading,
     "Normal forms of the components, under the dependencies that hold on "
     "each:",
     "A tagok normálformái az egyes tagokon teljesülő függőségek szerint:"},
    {Msg::bcnf, "Row {}, {} (line {}): in BCNF.", "{}. sor, {} (a fájl {}. sora): BCNF-ben van."},
    {Msg::third,
     "Row {}, {} (line {}): in 3NF, not in BCNF: {} holds on it, and {} is not a superkey of it.",
     "{}. sor, {} (a fájl {}. sora): 3NF-ben van, de BCNF-ben nincs: teljesül rajta {a} {} "
     "függőség, és {a} {} nem szuperkulcsa."},
    {Msg::neither,
     "Row {}, {} (line {}): in neither 3NF nor BCNF: {} holds on it, {} is not a superkey of "
     "it, and {} is in no key of it.",
     "{}. sor, {} (a fájl {}. sora): sem 3NF-ben, sem BCNF-ben nincs: teljesül rajta {a} {} "
     "függőség, {a} {} nem szuperkulcsa, és {a} {} másodlagos attribútum (egyik kulcsában sem "
     "szerepel)."},
    {Msg::itsKey, "Its key: {}.", "Kulcsa: {}."},
    {Msg::itsKeys, "Its keys: {}.", "Kulcsai: {}."},
    {Msg::tooWide,
     "Row {}, {} (line {}): its normal form was not computed: it has {} attributes, and only "
     "components of at most {} are checked.",
     "{}. sor, {} (a fájl {}. sora): a normálformáját a program nem számította ki: {} "
     "attribútuma van, és csak a legfeljebb {} attribútumú tagokat vizsgálja."},
    {Msg::formTooLong,
     "Row {}, {} (line {}): its normal form was not computed: checking it would take too long "
     "on a problem of this size.",
     "{}. sor, {} (a fájl {}. sora): a normálformáját a program nem számította ki: ekkora "
     "feladaton az ellenőrzése túl sokáig tartana."},

    {Msg::help,
     "usage: lossless-explain [--format text|html|json] [--steps first|all]\n"
     "                        [--lang hu|en] [-o FILE] PROBLEM\n"
     "\n"
     "Shows how lossless decides a problem file: the file as read, hints about\n"
     "likely mistakes, the tableau, the chase step by step, the verdict and, when\n"
     "the decomposition is not lossless, a counterexample. The verdict comes first.\n"
     "Beyond 12 rows or 12 columns, only the first rows of each tableau and list\n"
     "and the first steps are shown, with counts of the rest.\n"
     "\n"
     "PROBLEM is the problem file, or - for standard input.\n"
     "\n"
     "Options:\n"
     "  --format FORMAT    text (the default), html or json\n"
     "  --steps first|all  first (the default): the first steps and rows of a large\n"
     "                     problem and counts of the rest; all: every step and row\n"
     "  --lang hu|en       the language of the explanation: hu for Hungarian, en for\n"
     "                     English; without it, the first of LC_ALL, LC_MESSAGES and\n"
     "                     LANG that is set decides (hu... is Hungarian)\n"
     "  -o, --output FILE  write to FILE instead of standard output\n"
     "  -h, --help         show this help\n"
     "  --version          show the version\n"
     "\n"
     "{}\n"
     "\n"
     "Exit status: 0 when the explanation was written, 1 when a file could not be\n"
     "read or written, 2 for a mistake on the command line. The manual page\n"
     "(man lossless-explain) and README.md tell more.\n",
     "használat: lossless-explain [--format text|html|json] [--steps first|all]\n"
     "                            [--lang hu|en] [-o FÁJL] FELADAT\n"
     "\n"
     "Megmutatja, hogyan dönt a lossless egy feladatfájlról: a fájlt, ahogy a\n"
     "program beolvasta, a valószínű hibákra vonatkozó tippeket, a tablót, a\n"
     "chase-eljárást lépésről lépésre, az eredményt, és ha a felbontás nem\n"
     "veszteségmentes, egy ellenpéldát. Az eredmény áll elöl. Ha a feladatnak\n"
     "12-nél több sora vagy oszlopa van, minden tablóból és listából csak az első\n"
     "sorok, a lépésekből az elsők látszanak, a többiből csak a számuk.\n"
     "\n"
     "A FELADAT a feladatfájl neve, vagy - a szabványos bemenet olvasásához.\n"
     "\n"
     "Kapcsolók:\n"
     "  --format FORMÁTUM  text (alapértelmezés), html vagy json\n"
     "  --steps first|all  first (alapértelmezés): nagy feladatnál az első lépések és\n"
     "                     sorok, a többiből a számuk; all: minden lépés és sor\n"
     "  --lang hu|en       a magyarázat nyelve: hu a magyar, en az angol; ha nincs\n"
     "                     megadva, az LC_ALL, az LC_MESSAGES és a LANG közül az első\n"
     "                     beállított dönt (a hu... érték magyart jelent)\n"
     "  -o, --output FÁJL  a szabványos kimenet helyett a FÁJL-ba ír\n"
     "  -h, --help         megmutatja ezt a súgót\n"
     "  --version          megmutatja a verziót\n"
     "\n"
     "{}\n"
     "\n"
     "Kilépési kód: 0, ha a magyarázat elkészült; 1, ha egy fájl nem olvasható vagy\n"
     "nem írható; 2, ha hiba van a parancssorban. Bővebben a magyar kézikönyvoldal\n"
     "(man -L hu lossless-explain) és a README.md szól róla.\n"},
    {Msg::helpLanguageFromOption, "Language: English, chosen by --lang.",
     "Nyelv: magyar, a --lang kapcsoló szerint."},
    {Msg::helpLanguageFromVariable, "Language: English, chosen by {}.",
     "Nyelv: magyar, a környezet beállítása szerint ({})."},
    {Msg::helpLanguageFromWindows, "Language: English, the language of the Windows user interface.",
     "Nyelv: magyar, a Windows felhasználói felületének nyelve szerint."},
    {Msg::helpLanguageDefault, "Language: English, the default, as no locale variable is set.",
     "Nyelv: magyar, az alapértelmezés szerint."},
    {Msg::seeHelp, "{} (see lossless-explain --help)", "{} (lásd: lossless-explain --help)"},
    {Msg::noProblem, "no problem file given", "nincs megadva feladatfájl"},
    {Msg::twoProblems, "one problem file at a time: {} is one too many",
     "egyszerre csak egy feladatfájl adható meg: {} már fölösleges"},
    {Msg::unknownOption, "unknown option {}", "ismeretlen kapcsoló: {}"},
    {Msg::unknownFormat, "unknown format {}: --format takes text, html or json",
     "ismeretlen formátum: {}; a --format értéke text, html vagy json lehet"},
    {Msg::needsFormat, "--format needs a format: text, html or json",
     "a --format után meg kell adni a formátumot: text, html vagy json"},
    {Msg::unknownSteps, "unknown choice {}: --steps takes first or all",
     "ismeretlen választás: {}; a --steps értéke first vagy all lehet"},
    {Msg::needsSteps, "--steps needs a choice: first or all",
     "a --steps után meg kell adni a választást: first vagy all"},
    {Msg::unknownLanguage, "unknown language {}: --lang takes hu or en",
     "ismeretlen nyelv: {}; a --lang értéke hu vagy en lehet"},
    {Msg::needsLanguage, "--lang needs a language: hu or en",
     "a --lang után meg kell adni a nyelvet: hu vagy en"},
    {Msg::needsFile, "{} needs a file name", "{a} {} után meg kell adni egy fájlnevet"},
    {Msg::unreadable, "cannot make sense of the command line: {}",
     "a parancssor nem értelmezhető: {}"},
    {Msg::cannotWriteOutput, "cannot write the output", "a kimenet nem írható"},
    {Msg::cannotCreateOutput, "cannot create the output", "a kimenet nem hozható létre"},
    {Msg::outputIsProblem, "is the problem file itself; the output must go to another file",
     "ez maga a feladatfájl; a kimenetet másik fájlba kell írni"},
    {Msg::notEnoughMemory, "not enough memory for this problem",
     "nincs elég memória ehhez a feladathoz"},
    {Msg::cannotOpenProblem, "cannot open the problem file", "a feladatfájl nem nyitható meg"},
    {Msg::problemIsUtf16, "the problem file is UTF-16 text; save it as ANSI or UTF-8",
     "a feladatfájl UTF-16 kódolású szöveg; mentse ANSI vagy UTF-8 kódolással"},
    {Msg::cannotReadProblem, "cannot read the problem file", "a feladatfájl nem olvasható"},
};

// Every message in its place, with a text in each language: a message added
// to Msg without both of its texts stops the build here.
constexpr bool catalogueComplete() {
    // Msg::count has to stay the last enumerator, so that its value is the number of messages
    // before it. With a row too few, a lookup of the last id would read past the end of the array.
    if (sizeof catalogue / sizeof catalogue[0] != static_cast<std::size_t>(Msg::count))
        return false;
    // Comparing the sizes alone would miss two rows that changed places, or one id entered twice
    // while another is absent. Checking each row against its index catches both.
    for (std::size_t i = 0; i < sizeof catalogue / sizeof catalogue[0]; ++i) {
        // The reference only shortens the test below. The whole loop runs during compilation, so
        // it costs nothing when the program starts.
        const Entry &entry = catalogue[i];
        // A row written with only one text still compiles, as the field left out becomes a null
        // pointer. That is why null is tested, and tested before the first character is read:
        // reading through a null pointer would not be a constant expression. An empty text counts
        // as absent too.
        if (static_cast<std::size_t>(entry.id) != i || entry.english == nullptr ||
            entry.hungarian == nullptr || entry.english[0] == '\0' || entry.hungarian[0] == '\0')
            return false;
    }
    // Reached only when row i holds id i for the whole table, which is what lets message() index
    // without searching.
    return true;
}
// This is the only guard on the table: message() does no check when it runs. After adding an
// enumerator to Msg, put its row at the same position here, not simply at the end.
static_assert(catalogueComplete(),
              "each message needs its place in Msg order and a text in every language");

// Compares characters directly instead of calling std::isdigit, so the locale plays no part and a
// byte of a UTF-8 sequence, which may be negative as a char, is simply not a digit.
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Letters whose Hungarian name starts with a vowel sound: a, e, ef, i, el,
// em, en, o, er, es, u, iksz, ipszilon.
bool vowelLetter(char ch) {
    // Only the ASCII letters a to z are raised; any other byte stays as it is and then fails the
    // search below. So 'x' becomes 'X' and is found, while 'b' becomes 'B' and is not.
    const char upper = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    // These are the letters whose spoken names begin with a vowel, not the vowels: F is "ef" and
    // so takes "az". The test suits names read out letter by letter, such as attributes, and says
    // nothing about how a whole word sounds.
    return std::string("AEFILMNORSUXY").find(upper) != std::string::npos;
}

} // namespace

// Gives the language of the calling thread; scopes open in other threads have no effect on it.
Language currentLanguage() { return current; }

// The old language is saved in the initializer list, before the body overwrites it. Since each
// scope remembers what it found, scopes can be nested: a Hungarian one inside an English one goes
// back to English when it ends.
LanguageScope::LanguageScope(Language language) : earlier_(current) { current = language; }

// Runs on an early return or an exception as well, so the language cannot stay changed by
// accident. Scopes must end in the reverse order of their start, and on the thread that opened
// them, because the restored variable belongs to the thread running this line. Automatic variables
// meet both conditions by themselves.
LanguageScope::~LanguageScope() { current = earlier_; }

// Looks the text up in a given language, whatever the current one is. The result is the raw text
// with its placeholders still in it; filled() replaces them.
const char *message(Msg id, Language language) {
    // Constant-time lookup that relies on the build check above. The id must be a real message:
    // Msg::count itself is one past the last row.
    const Entry &entry = catalogue[static_cast<std::size_t>(id)];
    // English is the fallback for any value other than Hungarian. A third language would need a
    // new field in Entry, a test for it in catalogueComplete() and a choice here.
    return language == Language::hungarian ? entry.hungarian : entry.english;
}

// Reads the language at the moment of the call. A pointer kept from before a LanguageScope was
// opened still points to the text in the earlier language.
const char *message(Msg id) { return message(id, current); }

// A number is read from its highest group of three digits: it starts with a
// vowel when that group is 1 (egy, ezer, egymillió) or starts with a 5 (öt,
// ötven, ötszáz); 10-19 (tíz, tizen-) and 100-199 (száz) do not.
std::string article(const std::string &word) {
    // Index of the first character that is spoken. Opening punctuation is silent, so it must not
    // decide the article.
    std::size_t at = 0;
    // Skips what may stand in front of a name or number: a set written "{A,B}" is judged by its A
    // and gives "az", and "'b'" is judged by b and gives "a". The bound is tested first, so a word
    // made up of such characters alone ends the loop at its end.
    while (at < word.size() && (word[at] == '{' || word[at] == '(' || word[at] == '"' ||
                                word[at] == '\'' || word[at] == ' '))
        ++at;
    // Covers both the empty word and one that was skipped whole. Without this return the next line
    // would look for a character that is not part of the word.
    if (at == word.size())
        return "a";
    // Only the first spoken character counts for a word, so the rest of it is not read. Numbers
    // need more work, because their first digit does not settle how they begin when spoken.
    if (!isDigit(word[at]))
        return vowelLetter(word[at]) ? "az" : "a";
    // Collects the number without its separators, since the size of its first group depends on how
    // many digits there are in total.
    std::string digits;
    for (; at < word.size(); ++at) {
        // groupedNumber() puts a comma or a space between groups, so these two are stepped over:
        // "12 345" is gathered as 12345 and not as 12. Any other character ends the number, such
        // as the dot of the ordinal "3.".
        if (isDigit(word[at]))
            digits += word[at];
        else if (word[at] != ',' && word[at] != ' ')
            break;
    }
    // Leading zeros are not spoken and would shift the grouping: "007" has to be judged as 7. The
    // search also finds the case where nothing but zeros is there.
    const std::size_t start = digits.find_first_not_of('0');
    if (start == std::string::npos)
        return "a"; // nulla
    // From here on the first digit is not 0 and at least one digit is left, so the subtraction of
    // 1 below cannot wrap around.
    digits.erase(0, start);
    // Length of the highest group, from 1 to 3. Four digits give (4 - 1) % 3 + 1 = 1, five give 2,
    // six give 3 and seven give 1 again.
    const std::size_t leading = (digits.size() - 1) % 3 + 1;
    // For 1000 the group is "1", for 12345 it is "12" and for 500000 it is "500".
    const std::string group = digits.substr(0, leading);
    // The 1 must be the whole group while the 5 need only come first. So 1000 gives "az" (ezer)
    // and 100000, with the group "100", gives "a" (száz-); 50, 512 and 5000 all give "az", but 15
    // gives "a" because its group starts with 1.
    return group == "1" || group[0] == '5' ? "az" : "a";
}

// The ending follows the last word of the spoken ordinal: the last digit
// that is not 0 names it, or the round number it ends in.
std::string ordinalInSuffix(unsigned long long n) {
    // első, második/kettedik, harmadik, negyedik, ötödik, hatodik, hetedik,
    // nyolcadik, kilencedik; tizedik, huszadik, harmincadik, negyvenedik,
    // ötvenedik, hatvanadik, hetvenedik, nyolcvanadik, kilencvenedik.
    // The tens take the ending of their digit's ordinal, as the units do.
    static const char *const byDigit[] = {"",    "ben", "ban", "ban", "ben",
                                          "ben", "ban", "ben", "ban", "ben"};
    // Zero has no last nonzero digit to go by, so it is answered before the remainders are looked
    // at.
    if (n == 0)
        return "ban"; // nulladik
    // Two has two ordinals. Alone it is "második" and takes "ban" from the table, but in a
    // compound it is "-kettedik" and takes "ben": 2 gives "ban", 12 and 102 give "ben". The other
    // units keep one ending wherever they stand, so 3 and 13 both give "ban".
    if (n % 10 != 0)
        return n % 10 == 2 && n > 10 ? "ben" : byDigit[n % 10]; // kettedik
    // The last digit is 0 here and the last two are not both 0, so the tens digit is from 1 to 9
    // and the empty entry of the table is not used. For 120 the index is 12 % 10 = 2, which gives
    // "ban" as for 20 (huszadik).
    if (n % 100 != 0)
        return byDigit[(n / 10) % 10];
    // Round hundreds, such as 300 or 1200. The tests go from the smallest unit to the largest, and
    // each relies on the ones before it having ruled out a smaller nonzero part.
    if (n % 1000 != 0)
        return "ban"; // századik
    // Round thousands below the next full million, such as 1000, 20000 or 1500000, whose ordinal
    // ends in "ezredik".
    if (n % 1000000 != 0)
        return "ben"; // ezredik
    // What is left is a multiple of a million. The larger round numbers need no test of their own,
    // as their ordinals take the same ending.
    return "ban";     // milliomodik, milliárdodik
}

// Writes a number the way the current language groups it. The result depends on the thread's
// language, so call it inside the same LanguageScope as the message it goes into.
std::string groupedNumber(unsigned long long n) {
    // The type is unsigned, so there is no minus sign to step around when the groups are counted.
    std::string digits = std::to_string(n);
    // Hungarian groups numbers of five digits and more only.
    const bool hungarian = current == Language::hungarian;
    // So 1234 stays "1234" in Hungarian and becomes "1,234" in English, while 12345 is split in
    // both. Hungarian lists of small row numbers therefore contain no inner spaces.
    if (hungarian && digits.size() < 5)
        return digits;
    // Works from the right, so an insertion does not move the places still to come. For 1234567 it
    // inserts at 4, then at 1, and stops with at = 1, giving "1,234,567". The condition at > 3
    // keeps a separator from landing in front: 123456 is split once, at 3. If these separators
    // change, article() must learn to step over the new ones.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, hungarian ? " " : ",");
    // A number of up to three digits arrives here unchanged, as the loop did not run.
    return digits;
}

// Makes one pass over the text and writes into a new string. The inserted words are not scanned
// again, so a word that itself contains braces, such as a set "{A,B}" or a name typed by the user,
// comes out exactly as given.
std::string filled(const char *text, std::initializer_list<std::string> words) {
    // The view refers to the caller's characters without copying them. The text must be a
    // null-terminated string, not a null pointer, and must stay alive during the call, as the
    // catalogue's literals do.
    const std::string_view t = text;
    // An initializer_list has no index operator, so the words are reached through a pointer to the
    // first. They live until the end of the caller's full expression, which is long enough, as the
    // result holds copies.
    const std::string *const all = words.begin();
    const std::size_t count = words.size();
    std::string out;
    // A guess that saves reallocations for short words. It is no limit: the string grows if the
    // words need more.
    out.reserve(t.size() + 64);
    // It moves on for "{}" alone. Numbered placeholders and articles leave it where it is.
    std::size_t next = 0; // the word for the next "{}"
    // Whether a placeholder starts at from: which word it takes (a "{}"
    // takes sequential) and where it ends.
    auto placeholder = [&t](std::size_t from, std::size_t sequential, std::size_t &word,
                            std::size_t &end) {
        // Near the end of the text compare() looks at the characters that are left, so a final
        // single "{" is just unequal. The start may not lie beyond the end, which both callers
        // ensure by looping while the index is below the size.
        if (t.compare(from, 2, "{}") == 0) {
            word = sequential;
            end = from + 2;
            return true;
        }
        // Exactly one digit is accepted, so numbered placeholders reach as far as the ninth word.
        // The length is tested first, because the following reads are not checked.
        if (from + 2 < t.size() && t[from] == '{' && isDigit(t[from + 1]) && t[from + 2] == '}') {
            // Texts count from 1 and the array from 0, so "{1}" gives index 0. For "{0}" the
            // subtraction gives -1, which becomes a huge unsigned value, fails the caller's test
            // against count and so inserts nothing.
            word = static_cast<std::size_t>(t[from + 1] - '1');
            end = from + 3;
            return true;
        }
        // The output arguments are left untouched here, so a caller may read them only after a
        // true result.
        return false;
    };
    // There is no increment in the header because each branch moves a different distance. A new
    // branch must also advance at, or the loop would not end.
    for (std::size_t at = 0; at < t.size();) {
        std::size_t word = 0, end = 0;
        // Copies everything up to the next brace in one go. The current character is not a brace,
        // so at least one character is taken and the loop moves forward. UTF-8 text passes
        // unharmed, since no byte of a multi-byte character equals "{".
        if (t[at] != '{') {
            const std::size_t brace = t.find('{', at);
            const std::size_t stop = brace == std::string_view::npos ? t.size() : brace;
            out.append(t.data() + at, stop - at);
            at = stop;
            continue;
        }
        // The same test is used for the look-ahead below, so the article and the insertion agree
        // on what counts as a placeholder and which word it takes.
        if (placeholder(at, next, word, end)) {
            // The character after the brace tells the two kinds apart. With the words 3, 5 and 1,
            // the text "{2} sorból {1} ({3} ...)" gives "5 sorból 3 (1 ...)" and next stays 0.
            if (t[at + 1] == '}')
                ++next;
            // A placeholder without a word disappears from the output and no error is raised;
            // words beyond the last placeholder are ignored in the same way. The number of words
            // has to be matched by hand, as the build check does not cover it.
            if (word < count)
                out += all[word];
            // The end depends on the form: two characters on for "{}", three for "{1}".
            at = end;
            continue;
        }
        // "{a}" and "{A}" take no word themselves, so they do not shift the words for the
        // placeholders around them.
        if (t.compare(at, 3, "{a}") == 0 || t.compare(at, 3, "{A}") == 0) {
            // The article fits the word of the first placeholder after it.
            std::string fitted = "a";
            // Looks ahead without consuming: next is passed but not advanced, so the placeholder
            // gets the same word when the main loop reaches it. In "{a} {}. sor" the word 5 gives
            // "az 5. sor" and the word 3 gives "a 3. sor". Plain text or another article marker in
            // between is passed over.
            for (std::size_t look = at + 3; look < t.size(); ++look)
                if (placeholder(look, next, word, end)) {
                    // If the word is absent, or no placeholder follows at all, the article stays
                    // at its initial "a".
                    if (word < count)
                        fitted = article(all[word]);
                    // Only the nearest placeholder matters; looking further would fit the article
                    // to a later word.
                    break;
                }
            // Just the first letter changes, so "az" becomes "Az". The string cannot be empty, as
            // article() returns "a" or "az".
            if (t[at + 1] == 'A')
                fitted[0] = 'A';
            out += fitted;
            // Steps over the marker alone. The search used its own index, so the text between the
            // marker and the placeholder is still copied in the usual way.
            at += 3;
            continue;
        }
        // A brace that begins none of the known forms is ordinary text and is copied as it stands.
        // Moving on by one character lets whatever follows it be examined afresh.
        out += t[at++];
    }
    return out;
}

// Tries the sources from the most to the least explicit and returns at the first that answers,
// together with where the answer came from. It reads no environment itself: the lookup and the
// system language are passed in, so the outcome depends on the arguments alone.
LanguageChoice chooseLanguage(const std::string &option,
                              const std::function<const char *(const char *)> &variable,
                              std::optional<Language> system) {
    // Only these two exact spellings count. Any other option text, the empty one included, is
    // treated as no choice and falls through to the variables, so a caller that wants to reject an
    // unknown language must do so itself.
    if (option == "hu" || option == "en")
        return {option == "hu" ? Language::hungarian : Language::english, LanguageSource::option,
                std::string()};
    // The order is the usual precedence of locale variables for messages. The first one set
    // decides even when it does not name Hungarian: with LC_ALL=C and LANG=hu_HU.UTF-8 the result
    // is English, and LANG is not looked at.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Called only if the option did not decide, and no further once a value is found. The
        // function object must not be empty, since calling an empty std::function throws.
        const char *value = variable(name);
        // A variable set to the empty string counts as unset, as is the custom for locale
        // variables, and the next name gets its turn.
        if (value == nullptr || value[0] == '\0')
            continue;
        // Copied into a string, so the returned choice does not depend on how long the looked-up
        // pointer stays valid.
        const std::string setting = value;
        // rfind with position 0 can match only at the start, which makes it a prefix test: "hu"
        // and "hu_HU.UTF-8" are Hungarian, "en_US" is not, and neither is "HU", as case matters.
        // The returned text names the variable along with its value, for instance
        // "LANG=hu_HU.UTF-8".
        return {setting.rfind("hu", 0) == 0 ? Language::hungarian : Language::english,
                LanguageSource::variable, std::string(name) + "=" + setting};
    }
    // Comes after the variables, so that a user who sets one can override the language of the
    // system. An empty optional means that the system gave no answer.
    if (system)
        return {*system, LanguageSource::windows, std::string()};
    // The separate source value lets a caller tell this default apart from English that was asked
    // for.
    return {Language::english, LanguageSource::none, std::string()};
}

// Gives the value meant for the last parameter of chooseLanguage().
std::optional<Language> systemLanguage() {
#ifdef _WIN32
    // This is the display language of the user's Windows, not the regional format for dates and
    // numbers. PRIMARYLANGID drops the country part, so only the language itself is compared, and
    // any language but Hungarian is answered with English rather than with no value.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN ? Language::hungarian
                                                                       : Language::english;
#else
    // Elsewhere the locale variables are the only setting consulted, so the empty value lets the
    // choice fall through to its default.
    return std::nullopt;
#endif
}

// Joins the lookup and the filling in the thread's current language. Words that depend on the
// language, such as grouped numbers or other messages, are built by the caller before this call
// and must come from the same language scope, or the sentence would mix the two.
std::string filled(Msg id, std::initializer_list<std::string> words) {
    return filled(message(id), words);
}

} // namespace explain
