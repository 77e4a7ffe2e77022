#pragma once

#include <QTextBrowser>

namespace platform {

// The embedded page viewer. It is only ever navigated to a local file path: it shows the
// page with its pictures and follows links between local pages, shows its own error page
// for a file it cannot open or one far too large to be a page (laid out, it would freeze the
// window), reads pages in UTF-8 or Windows-1251, and never touches the network.
class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void navigate(const QString& path);
    // Asks for the page the way a browser control does, without waiting for it: it is
    // loaded when the view is first shown, when asked about, or once the program is idle.
    // A start-up that requests a long page then does not keep the first window waiting.
    void navigateLater(const QString& path);

    // The local file last navigated to (also when it could not be opened).
    QString currentPath() const { return m_path; }
    // Whether the error page is on view; a requested page is loaded first.
    bool showsErrorPage();
    // Navigations so far, links followed inside the viewer included.
    int navigationCount() const { return m_navigations; }

    // The page text of an HTML file's bytes: the charset its meta declares, or UTF-8 when
    // the bytes are valid UTF-8, otherwise Windows-1251.
    static QString decodePage(const QByteArray& bytes);

    // Local files only: pages decoded as above, pictures as their bytes.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load(const QString& path);
    void loadPending();
    void followLink(const QUrl& link);
    void showErrorPage(const QString& path);

    QString m_path;
    bool m_pending = false;
    bool m_error = false;
    int m_navigations = 0;
};

} // namespace platform
