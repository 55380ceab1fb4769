// The translation catalogues the program ships, read from their sources
// (products/<Product>/translations/trans<Code>.ts, compiled by lrelease into
// ":/Trans/Trans/trans<Code>.qm"):
// - a complete catalogue has a translation for every message, none left
//   unfinished, empty or vanished, and holds the same messages as every
//   other catalogue of the program;
// - every translation keeps the placeholders (%1, %2, %n), the HTML tags and
//   the number of line breaks of its German source; the keys of the on-screen
//   keyboard are layouts, not texts, and may differ in their placeholders;
// - a placeholder catalogue translates the product title and nothing else;
// - the compiled catalogues in the resources answer as their sources say;
// - every character of every translation has a glyph in the product's font
//   or in the CJK font that stands in for it (tools/deps installs both).
// The rules are shown at work on small catalogues of their own, one
// complete and one with every fault they catch.
#include "Conf.h"
#include "Language.h"
#include "PrintQString.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

// Faults read as text when a comparison fails.

namespace {

// The complete catalogues and the placeholders of each program.
#if PRODUCT_ORVANE
const QStringList Complete = {"BR", "CN", "CZ", "ES", "FI", "FR", "IT", "JP", "KR", "UK", "US"};
// Joined with Complete, this list must match the product's .ts files and its compiled .qm files. A
// code may stand in one list only: in both it would occur twice in the joined list and fail that
// comparison.
const QStringList Placeholders = {"PL", "RU"};
#else
const QStringList Complete = {"FR", "UK", "US"};
const QStringList Placeholders = {};
#endif

// The CJK font that the font configuration puts in for characters the
// product's font lacks (and the font of Pellix and Tavrin themselves).
const char* const CjkFont = "WenQuanYi Micro Hei";

// One message element of a .ts file. Context, source and comment together identify it across
// catalogues (see Key); type and translations decide whether it counts as gone, empty or shipped.
struct Message
{
    QString context;
    QString source;
    QString comment;
    // Must be known before the translation is read: ReadTranslation keeps loose text only for a
    // message without plural forms.
    bool numerus = false;
    // "" (finished), "unfinished", "vanished" or "obsolete".
    QString type;
    // One text, or one per numerus form.
    QStringList translations;
};

struct Catalogue
{
    QString name;
    std::vector<Message> messages;
    // Empty when the XML was read to its end without error. Messages read before an error stay in
    // the list, and the fault functions report this text first.
    QString error;
};

// The text of the element the reader stands on, children such as <byte>
// left out.
QString ElementText(QXmlStreamReader& xml)
{
    // Ends on the matching end tag, so the callers' loops go on behind the element. The default
    // mode would raise an error at a child element; this one reads through it, and a child without
    // text adds nothing.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Entered on the start tag of the translation and left on its end tag, so the message loop in
// ReadCatalogue resumes right behind it. Plural forms and length variants are appended one by one;
// loose text is gathered beside them and used only if no such element came.
void ReadTranslation(QXmlStreamReader& xml, Message& message)
{
    // Attributes belong to the current start tag, so they have to be taken before the first
    // readNext(). A missing type gives an empty string, which stands for finished.
    message.type = xml.attributes().value(QLatin1String("type")).toString();
    QString text;
    // atEnd() is also true after a parse error, so a truncated file ends this loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
        // The reader may deliver one text in several pieces, so they are added up. In a plural
        // message the pieces are the line breaks and indentation between the forms, which the
        // check after the loop drops.
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() &&
                 (xml.name() == QLatin1String("numerusform") || xml.name() == QLatin1String("lengthvariant")))
            message.translations << ElementText(xml);
    }
    // A message without plural forms gets an entry even when its text is empty. A plural message
    // without forms keeps an empty list, which IsEmpty reports as empty too.
    if (!message.numerus && message.translations.isEmpty())
        message.translations << text;
}

// Reads the XML in one forward pass. The outer loop follows contexts and their names; at a message
// the inner loop consumes everything up to its end tag. Broken XML does not stop the caller: what
// was read comes back together with the error.
Catalogue ReadCatalogue(const QString& name, const QByteArray& ts)
{
    Catalogue catalogue;
    catalogue.name = name;
    QXmlStreamReader xml(ts);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("context")) {
            // Otherwise a context without a name would hand the name of the one before it to its
            // messages.
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = ElementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Elements other than the three wanted, such as location, are skipped whole, so that
            // their children are not taken for parts of the message.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source"))
                    message.source = ElementText(xml);
                else if (xml.name() == QLatin1String("comment"))
                    message.comment = ElementText(xml);
                else if (xml.name() == QLatin1String("translation"))
                    ReadTranslation(xml, message);
                else
                    xml.skipCurrentElement();
            }
            catalogue.messages.push_back(message);
        }
    }
    if (xml.hasError())
        catalogue.error =
            QStringLiteral("%1: line %2: %3").arg(name).arg(xml.lineNumber()).arg(xml.errorString());
    return catalogue;
}

// The placeholders of text, each once: Qt's arg() fills every occurrence.
QStringList PlaceholdersOf(const QString& text)
{
    // A percent sign counts only with n or one or two digits behind it and an optional L between:
    // "%1", "%L2" and "%n" match, the bare sign in "Vol% in" does not.
    static const QRegularExpression placeholder(QStringLiteral("%L?(n|[0-9]{1,2})"));
    // The set also sorts, so the order within the sentence does not matter: "%2 / %1 / %2" and "%1
    // / %2" both give "%1", "%2". The whole match is kept, so "%L1" and "%1" stay different.
    std::set<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return QStringList(found.begin(), found.end());
}

// The HTML tags of text, as many as there are, in sorted order: a
// translation may move a tag within its sentence.
QStringList TagsOf(const QString& text)
{
    // A letter must follow the opening bracket, apart from blanks and a slash, so a less-than sign
    // before a number is no tag. Attributes belong to the match and are compared as well.
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*[^<>]*>"));
    QStringList found;
    // Blanks and case are evened out, so BR equals br. A slash is kept: br with a slash at its end
    // differs from br without one.
    for (auto it = tag.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).simplified().remove(QLatin1Char(' ')).toLower();
    // Duplicates stay, unlike in PlaceholdersOf: two br tags in the source need two in the
    // translation. Closing tags sort before opening ones, because the slash comes before the
    // letters.
    found.sort();
    return found;
}

// A key of the on-screen keyboard: one character of the layout.
bool IsKeyCaption(const Message& message)
{
    // The context alone does not decide: "Abbrechen" belongs to the same context but is a text of
    // nine characters, so its placeholders are checked.
    return message.context == QLatin1String("DlgKeyboard") && message.source.size() == 1;
}

QString Where(const Catalogue& catalogue, const Message& message)
{
    QString source = message.source;
    // Faults are joined with line breaks for output, so a break within the source is written as
    // backslash and n to keep each fault on one line.
    source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // The result can hold placeholders of the source, as in "Messung %1 von %2 gestartet". Callers
    // must not call arg() on it, which would fill them; they format their own part first and
    // append it.
    return QStringLiteral("%1: %2 \"%3\"").arg(catalogue.name, message.context, source);
}

// One blank form is enough to make the whole message empty, even if its other forms have text. A
// form of nothing but blanks or line breaks counts as blank.
bool IsEmpty(const QStringList& translations)
{
    if (translations.isEmpty())
        return true;
    for (const QString& t : translations) {
        if (t.trimmed().isEmpty())
            return true;
    }
    return false;
}

// In a complete catalogue such a message is a fault; the other checks pass over it as if the
// catalogue did not hold it.
bool IsGone(const Message& message)
{
    return message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete");
}

// What lrelease compiles: every translation that is not gone and has text,
// finished or not.
bool IsShipped(const Message& message)
{
    // The form and glyph checks therefore cover unfinished texts too, while the comparison with
    // the compiled catalogue leaves them out by a test of its own.
    return !IsGone(message) && !IsEmpty(message.translations);
}

// The faults of the translations' form: placeholders, tags and line breaks.
void CheckForm(const Catalogue& catalogue, const Message& message, QStringList& faults)
{
    // The source is taken apart once, then each form is compared with it separately: for "%n
    // Messung(en)" the form "une mesure" is a fault even though the next form keeps "%n".
    const QStringList placeholders = PlaceholdersOf(message.source);
    const QStringList tags = TagsOf(message.source);
    const int breaks = message.source.count(QLatin1Char('\n'));
    for (const QString& t : message.translations) {
        // The exception for keys covers this check only; their tags and line breaks are still
        // compared. The three checks are independent, so one form can yield up to three faults.
        if (!IsKeyCaption(message) && PlaceholdersOf(t) != placeholders)
            faults << Where(catalogue, message) + QStringLiteral(": placeholders %1 instead of %2")
                                                      .arg(PlaceholdersOf(t).join(QLatin1Char(' ')),
                                                           placeholders.join(QLatin1Char(' ')));
        if (TagsOf(t) != tags)
            faults << Where(catalogue, message) + QStringLiteral(": tags %1 instead of %2")
                                                      .arg(TagsOf(t).join(QString()), tags.join(QString()));
        if (t.count(QLatin1Char('\n')) != breaks)
            faults << Where(catalogue, message) + QStringLiteral(": %1 line breaks instead of %2")
                                                      .arg(t.count(QLatin1Char('\n')))
                                                      .arg(breaks);
    }
}

// The faults of a catalogue that translates every message.
QStringList CompleteFaults(const Catalogue& catalogue)
{
    QStringList faults;
    if (!catalogue.error.isEmpty())
        faults << catalogue.error;
    // A well-formed catalogue without messages would run through the loop below without a fault,
    // so it is named here.
    if (catalogue.messages.empty())
        faults << catalogue.name + QStringLiteral(": no messages");
    for (const Message& message : catalogue.messages) {
        // At most one of these three is reported per message, in this order: an unfinished message
        // without text is called unfinished, not empty.
        if (IsGone(message))
            faults << Where(catalogue, message) + QStringLiteral(": vanished from the sources");
        else if (message.type == QLatin1String("unfinished"))
            faults << Where(catalogue, message) + QStringLiteral(": unfinished");
        else if (IsEmpty(message.translations))
            faults << Where(catalogue, message) + QStringLiteral(": empty");
        // Stands outside the chain above, so an unfinished message that has text can get faults of
        // form in addition.
        if (IsShipped(message))
            CheckForm(catalogue, message, faults);
    }
    return faults;
}

// The faults of a catalogue that stands for a language not yet translated:
// it gives the product title (title) and leaves every other text German.
QStringList PlaceholderFaults(const Catalogue& catalogue, const QString& title)
{
    QStringList faults;
    if (!catalogue.error.isEmpty())
        faults << catalogue.error;
    bool hasTitle = false;
    for (const Message& message : catalogue.messages) {
        // A title that has vanished is skipped as well, so it does not count as held.
        if (IsGone(message))
            continue;
        if (message.source == title) {
            // Set even when the translation is missing, so that an untranslated title gives one
            // fault and not a second one about a missing title. The context is not compared; the
            // title may stand in any.
            hasTitle = true;
            if (!IsShipped(message))
                faults << Where(catalogue, message) + QStringLiteral(": the product title is not translated");
        }
        if (!IsShipped(message))
            continue;
        if (message.source != title)
            faults << Where(catalogue, message) + QStringLiteral(": translated in a placeholder catalogue");
        // Reached by the title and by texts that should not be there, so the title has to keep its
        // tags too.
        CheckForm(catalogue, message, faults);
    }
    if (!hasTitle)
        faults << catalogue.name + QStringLiteral(": holds no product title");
    return faults;
}

QString Key(const Message& message)
{
    // Without a separator, context "ab" with source "c" and context "a" with source "bc" would
    // share a key. XML 1.0 does not allow the character 0x1F, so it cannot come from the text of a
    // catalogue.
    return message.context + QLatin1Char('\x1f') + message.source + QLatin1Char('\x1f') + message.comment;
}

// The messages that some catalogues hold and others lack: a catalogue that
// missed the last refresh from the sources.
QStringList MissingMessages(const std::vector<Catalogue>& catalogues)
{
    // The pointers lead into the catalogues passed in, which stay unchanged until the faults are
    // built. Any holder's message will do, since holders of one key agree in context and source.
    std::map<QString, std::pair<const Message*, QStringList>> holders;
    for (const Catalogue& catalogue : catalogues) {
        for (const Message& message : catalogue.messages) {
            if (!IsGone(message)) {
                auto& entry = holders[Key(message)];
                entry.first = &message;
                entry.second << catalogue.name;
            }
        }
    }
    QStringList faults;
    // Needs the finished map: only then is it known which catalogues hold a message. The fault
    // combines the name of the catalogue that lacks it with the text of one that has it.
    for (const auto& [key, entry] : holders) {
        for (const Catalogue& catalogue : catalogues) {
            if (!entry.second.contains(catalogue.name))
                faults << Where(catalogue, *entry.first) + QStringLiteral(": missing (held by %1)")
                                                               .arg(entry.second.join(QLatin1Char(' ')));
        }
    }
    return faults;
}

// ---------------------------------------------------------------------------
// The rules at work on catalogues of their own.

const char* const FixtureHead = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
)";

QByteArray Fixture(const char* contexts)
{
    // Starting from a QByteArray makes both plus signs join texts; two plain character pointers
    // cannot be added. The TS element opened in the head is closed here.
    return QByteArray(FixtureHead) + contexts + "</TS>\n";
}

// Every kind of message, each translated as it should be.
const char* const CompleteContexts = R"(<context>
    <name>WndMain</name>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Mesure %1 sur %2 démarrée</translation>
    </message>
    <message>
        <source>Interne Speicherkarte: Zugriffsfehler&lt;p&gt;&lt;i&gt;(System bitte neu starten)&lt;/i&gt;</source>
        <translation>Carte mémoire interne : erreur d&apos;accès&lt;p&gt;&lt;i&gt;(veuillez redémarrer le système)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Ventil %1&lt;br&gt;offen</source>
        <translation>&lt;BR&gt;Vanne %1 ouverte</translation>
    </message>
    <message>
        <source>%1 Messungen durchgeführt.
Weiter?</source>
        <translation>%1 mesures effectuées.
Continuer ?</translation>
    </message>
    <message>
        <source>SF&lt;sub&gt;6&lt;/sub&gt;-Vol% in</source>
        <translation>SF&lt;sub&gt;6&lt;/sub&gt; vol% dans</translation>
    </message>
    <message numerus="yes">
        <source>%n Messung(en)</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DlgKeyboard</name>
    <message>
        <source>Z</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>#</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
)";

TEST(CatalogueCheck, ACompleteCatalogueHasNoFault)
{
    const Catalogue catalogue = ReadCatalogue(QStringLiteral("transFR.ts"), Fixture(CompleteContexts));
    // Six messages of WndMain and three of DlgKeyboard. Any other count ends the test here, so
    // that index 5, the plural message, is valid below.
    ASSERT_EQ(catalogue.messages.size(), 9u);
    EXPECT_EQ(catalogue.messages[5].translations, QStringList({"%n mesure", "%n mesures"}));
    // The empty list shows what is allowed: a br tag moved to the front and written in capitals, a
    // percent sign without a number, and keys with other characters.
    EXPECT_EQ(CompleteFaults(catalogue), QStringList());
}

TEST(CatalogueCheck, EveryFaultOfACompleteCatalogueIsNamed)
{
    const Catalogue catalogue = ReadCatalogue(QStringLiteral("transFR.ts"), Fixture(R"(<context>
    <name>WndMain</name>
    <message>
        <source>Bitte Akku laden</source>
        <translation type="unfinished">Veuillez charger</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monat</source>
        <translation> </translation>
    </message>
    <message>
        <source>Messung %1 von %2 gestartet</source>
        <translation>Mesure %1 démarrée</translation>
    </message>
    <message>
        <source>Ventil %1&lt;br&gt;offen</source>
        <translation>Vanne %1 ouverte</translation>
    </message>
    <message>
        <source>Gerät wird &lt;i&gt;abgeschaltet&lt;/i&gt;</source>
        <translation>Appareil &lt;b&gt;éteint&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Alle Messungen übertragen?</source>
        <translation>Transférer toutes
les mesures ?</translation>
    </message>
    <message>
        <source>Abbruch.
Weiter?</source>
        <translation>Abandon. Continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n Messung(en)</source>
        <translation>
            <numerusform>une mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>Alter Text</source>
        <translation type="vanished">Ancien texte</translation>
    </message>
</context>
<context>
    <name>DlgKeyboard</name>
    <message>
        <source>Z</source>
        <translation></translation>
    </message>
</context>
)"));
    // The eleven messages give one fault each, in file order. The double blanks come from joining
    // an empty list. The plural message needs a longer raw string delimiter, because its text has
    // a closing parenthesis right before a quote, which would end the literal early.
    const QStringList expected = {
        R"(transFR.ts: WndMain "Bitte Akku laden": unfinished)",
        R"(transFR.ts: WndMain "Tag": unfinished)",
        R"(transFR.ts: WndMain "Monat": empty)",
        R"(transFR.ts: WndMain "Messung %1 von %2 gestartet": placeholders %1 instead of %1 %2)",
        R"(transFR.ts: WndMain "Ventil %1<br>offen": tags  instead of <br>)",
        R"(transFR.ts: WndMain "Gerät wird <i>abgeschaltet</i>": tags </b><b> instead of </i><i>)",
        R"(transFR.ts: WndMain "Alle Messungen übertragen?": 1 line breaks instead of 0)",
        R"(transFR.ts: WndMain "Abbruch.\nWeiter?": 0 line breaks instead of 1)",
        R"x(transFR.ts: WndMain "%n Messung(en)": placeholders  instead of %n)x",
        R"(transFR.ts: WndMain "Alter Text": vanished from the sources)",
        R"(transFR.ts: DlgKeyboard "Z": empty)",
    };
    EXPECT_EQ(CompleteFaults(catalogue), expected);
}

TEST(CatalogueCheck, APlaceholderCatalogueTranslatesTheTitleAlone)
{
    const QString title = QStringLiteral("<b>Orvane</b> SF<sub>6</sub> Analysator");
    const char* const titleOnly = R"(<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</translation>
    </message>
</context>
<context>
    <name>WndMain</name>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
)";
    EXPECT_EQ(PlaceholderFaults(ReadCatalogue(QStringLiteral("transPL.ts"), Fixture(titleOnly)), title),
              QStringList());

    const char* const more = R"(<context>
    <name>WndMain</name>
    <message>
        <source>Tag</source>
        <translation type="unfinished">Dzień</translation>
    </message>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation>Orvane SF6</translation>
    </message>
</context>
)";
    // Both texts count as shipped: "Dzień" although it is unfinished, and the title, which is
    // recognised in another context but has lost its four tags.
    EXPECT_EQ(
        PlaceholderFaults(ReadCatalogue(QStringLiteral("transPL.ts"), Fixture(more)), title),
        QStringList({R"(transPL.ts: WndMain "Tag": translated in a placeholder catalogue)",
                     R"(transPL.ts: WndMain "<b>Orvane</b> SF<sub>6</sub> Analysator": tags  instead of )"
                     R"(</b></sub><b><sub>)"}));

    const char* const none = R"(<context>
    <name>WndMain</name>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
)";
    EXPECT_EQ(PlaceholderFaults(ReadCatalogue(QStringLiteral("transRU.ts"), Fixture(none)), title),
              QStringList({"transRU.ts: holds no product title"}));

    const char* const untranslated = R"(<context>
    <name>Product</name>
    <message>
        <source>&lt;b&gt;Orvane&lt;/b&gt; SF&lt;sub&gt;6&lt;/sub&gt; Analysator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
)";
    // The title is held but has no text, so its form is not compared and a single fault comes
    // back.
    EXPECT_EQ(
        PlaceholderFaults(ReadCatalogue(QStringLiteral("transRU.ts"), Fixture(untranslated)), title),
        QStringList({R"(transRU.ts: Product "<b>Orvane</b> SF<sub>6</sub> Analysator": the product title is )"
                     R"(not translated)"}));
}

TEST(CatalogueCheck, AMessageThatOneCatalogueLacksIsNamed)
{
    const Catalogue full = ReadCatalogue(QStringLiteral("transFR.ts"), Fixture(CompleteContexts));
    Catalogue older = full;
    older.name = QStringLiteral("transUK.ts");
    // The copy has its own messages, so full stays as it was. Index 1 is the message about the
    // memory card, which the expected text names.
    older.messages.erase(older.messages.begin() + 1);
    EXPECT_EQ(MissingMessages({full, full}), QStringList());
    EXPECT_EQ(MissingMessages({full, older}),
              QStringList({R"(transUK.ts: WndMain "Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte )"
                           R"(neu starten)</i>": missing (held by transFR.ts))"}));
}

TEST(CatalogueCheck, ABrokenFileIsReported)
{
    // The context element is left open, so the closing TS tag does not match it and the parser
    // reports an error. The wording is Qt's own, so the test asks only whether a fault comes back.
    const Catalogue catalogue =
        ReadCatalogue(QStringLiteral("transFR.ts"), Fixture("<context><name>X</name>"));
    EXPECT_FALSE(CompleteFaults(catalogue).isEmpty());
}

// ---------------------------------------------------------------------------
// The program's own catalogues.

// The code of a catalogue's file ("transFR.ts" gives "FR").
QString CodeOf(const QString& file)
{
    // Skips the five letters of "trans" and takes two, so it serves .qm names as well. A longer
    // code would be cut.
    return file.mid(5, 2);
}

// Reads the files anew at each call, sorted by name, so the tests share no state. The build must
// define TRANSLATIONS_DIR as a string literal.
std::vector<Catalogue> Sources()
{
    std::vector<Catalogue> catalogues;
    const QDir dir(QStringLiteral(TRANSLATIONS_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("trans*.ts")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        // The failure is recorded but the loop goes on, and the unreadable file stays in the list
        // as a catalogue without messages.
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << name.toStdString();
        catalogues.push_back(ReadCatalogue(name, file.readAll()));
    }
    return catalogues;
}

QString Title()
{
    // This has to equal the source text in the catalogues character for character, tags included,
    // since PlaceholderFaults compares the two directly.
    return QString::fromUtf8(CFG::ProductTitle);
}

TEST(ShippedCatalogues, AreThoseOfTheProductsLanguages)
{
    QStringList sources;
    for (const Catalogue& catalogue : Sources())
        sources << CodeOf(catalogue.name);
    QStringList expected = Complete + Placeholders;
    // The directory listing is sorted already, the joined list is not: for Orvane, PL and RU have
    // to move between KR and UK.
    expected.sort();
    EXPECT_EQ(sources, expected);
    HasLanguage(LangCC("DE")); // registers the resources
    QStringList compiled;
    // Must come after the HasLanguage() call, whose result is not used. A source without its
    // compiled file fails the comparison, and so does a compiled file without its source.
    for (const QString& name : QDir(QStringLiteral(":/Trans/Trans"))
                                   .entryList({QStringLiteral("trans*.qm")}, QDir::Files, QDir::Name))
        compiled << CodeOf(name);
    EXPECT_EQ(compiled, expected);
}

TEST(ShippedCatalogues, CompleteOnesTranslateEveryMessage)
{
    // The faults of all checked catalogues are gathered before the one expectation, so a failing
    // run lists them together.
    QStringList faults;
    for (const Catalogue& catalogue : Sources()) {
        if (Complete.contains(CodeOf(catalogue.name)))
            faults << CompleteFaults(catalogue);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(ShippedCatalogues, PlaceholdersTranslateTheTitleAlone)
{
    QStringList faults;
    for (const Catalogue& catalogue : Sources()) {
        if (Placeholders.contains(CodeOf(catalogue.name)))
            faults << PlaceholderFaults(catalogue, Title());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(ShippedCatalogues, AllHoldTheSameMessages)
{
    // Placeholder catalogues take part too: an untranslated message still counts as held, so they
    // have to list the full set.
    const QStringList faults = MissingMessages(Sources());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The compiled catalogue in the resources gives each finished translation of
// its source: it was built from the sources read here.
TEST(ShippedCatalogues, TheCompiledCataloguesAnswerAsTheirSources)
{
    HasLanguage(LangCC("DE")); // registers the resources
    QStringList faults;
    for (const Catalogue& catalogue : Sources()) {
        // A new translator for each catalogue, so that no answer can come from the one loaded
        // before.
        QTranslator translator;
        QString qm = catalogue.name;
        qm.replace(QLatin1String(".ts"), QLatin1String(".qm"));
        if (!translator.load(qm, QStringLiteral(":/Trans/Trans"))) {
            faults << qm + QStringLiteral(": not in the resources");
            continue;
        }
        for (const Message& message : catalogue.messages) {
            // What passes has text in each form, so translations[0] exists below.
            if (!IsShipped(message) || message.type == QLatin1String("unfinished"))
                continue;
            // translate() takes plain pointers; the named arrays keep the bytes alive until the
            // call is done.
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            // The number 1 asks for a plural form, -1 for the plain text. QTranslator returns the
            // form with "%n" still in it, so it can be compared as it stands.
            const QString answer = translator.translate(context.constData(), source.constData(),
                                                        comment.isEmpty() ? nullptr : comment.constData(),
                                                        message.numerus ? 1 : -1);
            // Which form belongs to 1 depends on the language, so any of them is accepted. A
            // message that the compiled catalogue lacks gives an empty answer, which differs from
            // the text expected.
            if (message.numerus ? !message.translations.contains(answer) : answer != message.translations[0])
                faults << Where(catalogue, message) +
                              QStringLiteral(": the compiled catalogue gives \"%1\"").arg(answer);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// No box in place of a character: the product's font draws it, or the CJK
// font that the font configuration puts in for it.
TEST(ShippedCatalogues, EveryCharacterHasAGlyph)
{
    const QStringList families = QFontDatabase().families();
    // Has to hold before the fonts are used: Qt puts another font in place of a family it cannot
    // find, and the glyph checks would then speak of that font.
    for (const char* family : {CFG::FontFamily, CjkFont})
        ASSERT_TRUE(families.contains(QLatin1String(family))) << family << " is not installed (tools/deps)";
    const QRawFont product = QRawFont::fromFont(QFont(QLatin1String(CFG::FontFamily)));
    const QRawFont cjk = QRawFont::fromFont(QFont(QLatin1String(CjkFont)));
    QStringList faults;
    for (const Catalogue& catalogue : Sources()) {
        // One set per catalogue, so a character without a glyph is reported once for it, however
        // often it occurs.
        std::set<uint> lacking;
        for (const Message& message : catalogue.messages) {
            if (!IsShipped(message))
                continue;
            for (const QString& t : message.translations) {
                // toUcs4() joins surrogate pairs, so a character beyond U+FFFF is looked up as one
                // code point.
                for (uint c : t.toUcs4()) {
                    // The space and the control characters below it, line breaks among them, are
                    // left out. A no-break space, U+00A0, lies above the limit and is checked.
                    if (c > ' ' && !product.supportsCharacter(c) && !cjk.supportsCharacter(c))
                        lacking.insert(c);
                }
            }
        }
        // The code is written in hexadecimal with at least four digits: 233 becomes U+00e9.
        for (uint c : lacking)
            faults << catalogue.name + QStringLiteral(": no glyph for U+%1 \"%2\"")
                                           .arg(c, 4, 16, QLatin1Char('0'))
                                           .arg(QString::fromUcs4(&c, 1));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
