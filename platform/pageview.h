#pragma once

#include <QTextBrowser>

namespace platform {

// The embedded page viewer. It is only ever navigated to a local file path: it shows the
// page with its pictures and follows links between local pages, shows its own error page
// for a file it cannot open, reads pages in UTF-8 or Windows-1251, and never touches the
// network.
class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void navigate(const QString& path);

    // The local file last navigated to (also when it could not be opened).
    QString currentPath() const { return m_path; }
    bool showsErrorPage() const { return m_error; }
    // Navigations so far, links followed inside the viewer included.
    int navigationCount() const { return m_navigations; }

    // The page text of an HTML file's bytes: the charset its meta declares, or UTF-8 when
    // the bytes are valid UTF-8, otherwise Windows-1251.
    static QString decodePage(const QByteArray& bytes);

    // Local files only: pages decoded as above, pictures as their bytes.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& link);
    void showErrorPage(const QString& path);

    QString m_path;
    bool m_error = false;
    int m_navigations = 0;
};

} // namespace platform
