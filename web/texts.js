// Every text the page itself shows, once per language. The explanation, the
// hints and the verdict's words are not here: they come from the tool, in the
// same language. Each text is a whole sentence, heading or label; {name}
// stands for a value the page fills in. A key ending in "Html" holds markup
// (only <code> and entities); every other text is put in as plain text.
// Hungarian follows the terms listed in CONTRIBUTING.md and addresses the
// reader formally.
'use strict';

window.losslessTexts = {
  en: {
    languageName: 'English',
    title: 'lossless: is this decomposition lossless-join?',
    heading: 'Is this decomposition lossless-join?',
    privacy: 'Everything runs in this page: your problem is never sent anywhere, and the page makes no network request beyond loading its own files.',
    languageLabel: 'Language:',
    inputHeading: 'Problem',
    open: 'Open a file…',
    exampleLabel: 'Example:',
    chooseExample: 'Choose an example…',
    inputHelpHtml: 'One line per component (<code>A,B</code>), an empty line, then one line per functional dependency (<code>A,B-&gt;C</code>). You may also drop a file on the page.',
    problemLabel: 'Problem: components, an empty line, functional dependencies',
    verdictHeading: 'Verdict',
    start: 'Type a problem or choose an example.',
    working: 'Working…',
    cancel: 'Cancel',
    hintsHeading: 'Hints',
    downloadLegend: 'Download',
    downloadReport: 'Report',
    lineEndsLabel: 'line ends',
    downloadJson: 'Explanation as JSON',
    downloadHtml: 'Explanation as HTML',
    shareLegend: 'Share',
    share: 'Put the problem in the address',
    shareLinkLabel: 'Address holding the problem',
    shareHelpHtml: 'The problem goes after the <code>#</code> of the address, which browsers never send to a server.',
    shareTooLarge: 'This problem is too large to put in an address; send the file instead.',
    explanationHeading: 'How the verdict comes about',
    explanationLabel: 'Explanation: the problem as read, the tableaux, the steps of the chase, the final tableau and any counterexample',

    // The verdict headline: {verdict} is the tool's verdict in words with a
    // capital letter, {word} the report's last line as the report has it.
    lossless: '✓ {verdict}',
    lossy: '✗ {verdict}',
    reportSays: '(the report says “{word}”)',

    // Where the problem came from; {size} is in bytes, {details} a list of
    // the items below.
    opened: 'Opened {name} ({size} bytes; {details}).',
    example: 'Example {name} ({size} bytes; {details}).',
    fromAddress: 'From the address: {name} ({size} bytes; {details}).',
    utf8: 'UTF-8',
    notUtf8: 'not UTF-8, shown as Windows-1250',
    crlf: 'CR LF line ends',
    byteOrderMark: 'byte-order mark',
    asTheyAre: 'The tool gets its bytes as they are until you edit the text.',
    tooLarge: 'It is too large to show whole: the text area holds its start, and the other {size} bytes stay after whatever you write there.',
    edited: 'Edited {name}.',
    editedLarge: 'Edited {name}. The {size} bytes past the text area stay after it.',

    fromDisk: 'This page cannot run opened from disk: open lossless.html instead, or serve this folder from a web server.',
    noWorker: 'The page could not start its worker: {reason}.',
    unknownError: 'unknown error',
    cancelled: 'Cancelled. Edit the problem to run it again.',
    unreadable: 'The tool cannot read this problem: {reason}.',
    stopped: 'The tool stopped on this problem: {reason}.',
    noProblemInAddress: 'The address holds no readable problem.',

    hintLine: 'Line {line}',
    probablyMeant: 'Probably meant:',

    // Downloaded files; {stem} is the problem file's name without its
    // extension.
    noStem: 'problem',
    reportFile: '{stem}-report.txt',
    jsonFile: '{stem}-explanation.json',
    htmlFile: '{stem}-explanation.html',
  },

  hu: {
    languageName: 'Magyar',
    title: 'lossless: veszteségmentes-e a felbontás?',
    heading: 'Veszteségmentes-e ez a felbontás?',
    privacy: 'Minden ezen az oldalon fut: a feladatot az oldal sehová sem küldi el, és a saját fájljai betöltésén kívül semmilyen hálózati kérést nem indít.',
    languageLabel: 'Nyelv:',
    inputHeading: 'Feladat',
    open: 'Fájl megnyitása…',
    exampleLabel: 'Példa:',
    chooseExample: 'Válasszon egy példát…',
    inputHelpHtml: 'Soronként a felbontás egy tagja (<code>A,B</code>), egy üres sor, majd soronként egy funkcionális függőség (<code>A,B-&gt;C</code>). A feladatfájlt az oldalra húzva is megnyithatja.',
    problemLabel: 'Feladat: a felbontás tagjai, egy üres sor, a funkcionális függőségek',
    verdictHeading: 'Eredmény',
    start: 'Írjon be egy feladatot, vagy válasszon egy példát.',
    working: 'Számolás…',
    cancel: 'Leállítás',
    hintsHeading: 'Tippek',
    downloadLegend: 'Letöltés',
    downloadReport: 'Jelentés',
    lineEndsLabel: 'sorvégek',
    downloadJson: 'Magyarázat JSON-ként',
    downloadHtml: 'Magyarázat HTML-ként',
    shareLegend: 'Megosztás',
    share: 'A feladat beírása a címbe',
    shareLinkLabel: 'A feladatot tartalmazó cím',
    shareHelpHtml: 'A feladat a cím <code>#</code> jele utáni részébe kerül, amelyet a böngészők sosem küldenek el a kiszolgálónak.',
    shareTooLarge: 'Ez a feladat túl nagy ahhoz, hogy a címbe kerüljön; küldje el inkább a fájlt.',
    explanationHeading: 'Hogyan születik az eredmény',
    explanationLabel: 'Magyarázat: a feladat, ahogy a program beolvasta, a tablók, a chase-eljárás lépései, a végső tabló és az esetleges ellenpélda',

    lossless: '✓ {verdict}',
    lossy: '✗ {verdict}',
    reportSays: '(a jelentés szerint: „{word}”)',

    opened: 'Megnyitott fájl: {name} ({size} bájt; {details}).',
    example: 'Példa: {name} ({size} bájt; {details}).',
    fromAddress: 'A címből: {name} ({size} bájt; {details}).',
    utf8: 'UTF-8',
    notUtf8: 'nem UTF-8, Windows-1250 kódolásúként megjelenítve',
    crlf: 'CR LF sorvégek',
    byteOrderMark: 'bájtsorrend-jelölés',
    asTheyAre: 'A program a bájtjait változatlanul kapja meg, amíg nem szerkeszti a szöveget.',
    tooLarge: 'A fájl túl nagy ahhoz, hogy egészében látsszon: a szövegmező az elejét mutatja, a további {size} bájt pedig megmarad az után, amit oda ír.',
    edited: 'Szerkesztett fájl: {name}.',
    editedLarge: 'Szerkesztett fájl: {name}. A szövegmezőn túli {size} bájt megmarad a szöveg után.',

    fromDisk: 'Ez az oldal lemezről megnyitva nem működik: nyissa meg helyette a lossless.html fájlt, vagy tegye ezt a mappát elérhetővé egy webkiszolgálón.',
    noWorker: 'Az oldal nem tudta elindítani a háttérfolyamatát: {reason}.',
    unknownError: 'ismeretlen hiba',
    cancelled: 'Leállítva. A feladat szerkesztése után újra lefut.',
    unreadable: 'A program nem tudja beolvasni ezt a feladatot: {reason}.',
    stopped: 'A program leállt ennél a feladatnál: {reason}.',
    noProblemInAddress: 'A címben nincs beolvasható feladat.',

    hintLine: '{line}. sor',
    probablyMeant: 'Valószínűleg ezt akarta írni:',

    // Without accents: a browser on a system whose file names are not
    // UTF-8 would name the file "download" instead.
    noStem: 'feladat',
    reportFile: '{stem}-jelentes.txt',
    jsonFile: '{stem}-magyarazat.json',
    htmlFile: '{stem}-magyarazat.html',
  },
};
