#include "Language.h"
#include "Conf.h"
#include "Settings.h"
#include "VZSkipList.h"
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTranslator>
#include <cstdio>

// The catalogues live in a static library; naming the resource here links it
// into every program that uses the language functions.
static void RegisterCatalogues()
{
    static bool registered = false;
    if (!registered) {
        Q_INIT_RESOURCE(Translations);
        registered = true;
    }
}

namespace {

const char* const CATALOGUE_FOLDER = ":/Trans/Trans";

// The one translator of the program. Only SelectLanguage loads it.
QTranslator translator;

const LangCC GERMAN("DE");

QString CatalogueName(const LangCC& langCC)
{
    return QStringLiteral("trans") + QLatin1String(langCC.ToStr()) + QStringLiteral(".qm");
}

QString LocaleName(const LangCC& langCC)
{
    static const struct
    {
        const char* code;
        const char* locale;
    } names[] = {
        {"UK", "en"},
        {"US", "en"},
        {"JP", "ja"},
        {"CN", "zh"},
        {"CZ", "cs"},
        {"BR", "pt"},
        {"KR", "ko"},
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        {"VN", "vi"},
#endif
    };
    for (const auto& n : names) {
        if (langCC == LangCC(n.code))
            return QLatin1String(n.locale);
    }
    return QString::fromLatin1(langCC.ToStr()).toLower();
}

} // namespace

bool HasLanguage(LangCC langCC)
{
    static VZ::SkipList<LangCC, char> languages;
    if (languages.IsEmpty()) {
        RegisterCatalogues();
        languages.InsertUnique(GERMAN);
        const QStringList names =
            QDir(QLatin1String(CATALOGUE_FOLDER))
                .entryList(QStringList(QStringLiteral("trans*.qm")), QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const QByteArray code = name.mid(5, 2).toLatin1();
            std::printf("%sTranslation %s available\n", CFG::LogTag, code.constData());
            // A name without two letters there names no language.
            LangCC found;
            if (found.Set(code.constData()))
                languages.InsertUnique(found);
        }
    }
    return languages.Contains(langCC);
}

bool SelectLanguage(LangCC langCC)
{
    RegisterCatalogues();
    QCoreApplication* app = QCoreApplication::instance();
    if (langCC == GERMAN) {
        translator.load(QString());
        // Installing an emptied translator sends no language change, so the
        // windows are told here; the application hands it to every window.
        if (app)
            QCoreApplication::postEvent(app, new QEvent(QEvent::LanguageChange));
    } else {
        const QString name = CatalogueName(langCC);
        // QTranslator::load drops the current catalogue before it reads the
        // new one: try first, so that a failed selection keeps the texts.
        QTranslator probe;
        if (!probe.load(name, QLatin1String(CATALOGUE_FOLDER)) ||
            !translator.load(name, QLatin1String(CATALOGUE_FOLDER))) {
            std::printf("[Application] Invalid translation \"%s\"\n", name.toLatin1().constData());
            return false;
        }
    }
    if (app)
        app->installTranslator(&translator);
    settings.applLanguage = langCC;
    std::printf("%sLanguage set: %s\n", CFG::LogTag,
                QLocale::languageToString(GetLocal().language()).toLatin1().constData());
    return true;
}

QLocale GetLocal()
{
    static LangCC served;
    static QLocale locale(QStringLiteral("de"));
    if (served != settings.applLanguage) {
        served = settings.applLanguage;
        locale = QLocale(LocaleName(served));
    }
    return locale;
}
