#include "platform/qt/PortalFileChooser.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {

// The portal's file type: a name and its patterns, each a (kind, text) pair
// where kind 0 is a glob.
struct PortalPattern {
    uint kind = 0;
    QString text;
};
struct PortalFilter {
    QString name;
    QList<PortalPattern> patterns;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalPattern& pattern)
{
    argument.beginStructure();
    argument << pattern.kind << pattern.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalPattern& pattern)
{
    argument.beginStructure();
    argument >> pattern.kind >> pattern.text;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter)
{
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.patterns;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(PortalPattern)
Q_DECLARE_METATYPE(PortalFilter)

namespace platform {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString FileChooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal answers 0 for a choice and 1 for Cancel; 2 is any other end.
constexpr uint ResponseChosen = 0;

// A glob that matches the wildcard whatever the case of its letters, as our
// own dialog and Windows match names: "*.txt" becomes "*.[tT][xX][tT]".
QString CaseFreeGlob(const QString& wildcard)
{
    QString glob;
    for (const QChar c : wildcard) {
        if (c.toLower() != c.toUpper())
            glob += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            glob += c;
    }
    return glob;
}

bool BusOffersFileChooser(const QDBusConnection& bus)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << FileChooserInterface << QStringLiteral("version");
    return bus.call(ask).type() == QDBusMessage::ReplyMessage;
}

// "x11:<window id>" names the owner on X11; on other systems the chooser
// goes without an owner.
QString ParentWindow(QWidget* owner)
{
    if (!owner || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QString();
    return QStringLiteral("x11:") + QString::number(owner->window()->winId(), 16);
}

// The path the portal gives the request with this token (the sender's name
// without its ':', each '.' as '_').
QString RequestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// Waits for the request's Response signal, which reaches it through a slot.
class ResponseWait : public QObject {
    Q_OBJECT
public slots:
    void Response(uint response, const QVariantMap& results)
    {
        m_answered = true;
        m_response = response;
        m_results = results;
        m_loop.quit();
    }
public:
    void Run()
    {
        if (!m_answered)
            m_loop.exec();
    }
    uint ResponseCode() const { return m_response; }
    const QVariantMap& Results() const { return m_results; }

private:
    QEventLoop m_loop;
    bool m_answered = false;
    uint m_response = 2;
    QVariantMap m_results;
};

}  // namespace

PortalChoice ChooseFileThroughPortal(QWidget* owner, const QString& title, const std::vector<PortalFileType>& types)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !BusOffersFileChooser(bus))
        return {};
    qDBusRegisterMetaType<PortalPattern>();
    qDBusRegisterMetaType<QList<PortalPattern>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();

    QList<PortalFilter> filters;
    for (const PortalFileType& type : types) {
        PortalFilter filter{type.name, {}};
        for (const QString& wildcard : type.patterns)
            filter.patterns.push_back({0, CaseFreeGlob(wildcard)});
        filters.push_back(filter);
    }
    static int requests = 0;
    const QString token = QStringLiteral("wordloom%1").arg(++requests);
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    options.insert(QStringLiteral("multiple"), false);
    // It starts where our own dialog starts: in the current directory, named
    // as a NUL-terminated byte string.
    options.insert(QStringLiteral("current_folder"), QFile::encodeName(QDir::currentPath()) + '\0');
    if (!filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.front()));
    }

    // The answer may come as soon as the call is made, so its signal is
    // listened for first.
    ResponseWait wait;
    const QString expected = RequestPath(bus, token);
    bus.connect(PortalService, expected, RequestInterface, QStringLiteral("Response"), &wait,
                SLOT(Response(uint, QVariantMap)));
    QDBusMessage open = QDBusMessage::createMethodCall(PortalService, PortalPath, FileChooserInterface,
                                                       QStringLiteral("OpenFile"));
    open << ParentWindow(owner) << title << options;
    const QDBusReply<QDBusObjectPath> handle = bus.call(open);
    if (!handle.isValid()) {
        bus.disconnect(PortalService, expected, RequestInterface, QStringLiteral("Response"), &wait,
                       SLOT(Response(uint, QVariantMap)));
        return {};
    }
    const QString path = handle.value().path();
    if (path != expected) {
        // An older portal names the request itself.
        bus.disconnect(PortalService, expected, RequestInterface, QStringLiteral("Response"), &wait,
                       SLOT(Response(uint, QVariantMap)));
        bus.connect(PortalService, path, RequestInterface, QStringLiteral("Response"), &wait,
                    SLOT(Response(uint, QVariantMap)));
    }
    wait.Run();
    bus.disconnect(PortalService, path, RequestInterface, QStringLiteral("Response"), &wait,
                   SLOT(Response(uint, QVariantMap)));

    if (wait.ResponseCode() != ResponseChosen)
        return {PortalAnswer::Cancelled, QString()};
    const QStringList uris = wait.Results().value(QStringLiteral("uris")).toStringList();
    const QUrl chosen = uris.isEmpty() ? QUrl() : QUrl(uris.front());
    if (!chosen.isLocalFile())
        return {PortalAnswer::Cancelled, QString()};
    return {PortalAnswer::Chosen, chosen.toLocalFile()};
}

}  // namespace platform

#include "PortalFileChooser.moc"
