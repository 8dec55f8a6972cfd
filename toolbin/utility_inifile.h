#ifndef UTILITY_INIFILE_H
#define UTILITY_INIFILE_H

#include "toolbin_global.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

// An INI file in the form that QSettings writes, read and edited without QSettings. Values are
// only ever taken as text: one that QSettings would decode into anything else (a serialised
// variant, a byte array, a rectangle, ...) counts as missing and is never decoded. Edits change
// the lines of the keys set and keep every other line as it was; the lines they write are the
// ones QSettings would write.
class TOOLBIN_EXPORT Utility_IniFile
{
public:
    // Reads the file; a missing file is an empty one.
    explicit Utility_IniFile(const QString &fileName);

    QString fileName() const { return m_fileName; }
    // False when the file exists but could not be read; such a file is never saved.
    bool isReadable() const { return m_readable; }

    // The text of group/key (list elements joined with ","), or nothing when the key is missing
    // or its value is no plain text; the latter is warned about once per key.
    // An empty group means the keys outside any group ("General").
    std::optional<QString> text(const QString &group, const QString &key) const;

    // A stored text as a boolean, by the rule of Qt's variants: empty text, "0" and "false" in
    // any case of letters are false, any other text is true.
    static bool isTrue(const QString &text);

    // Sets an integer, a boolean or a text value; false for any other kind.
    bool set(const QString &group, const QString &key, const QVariant &value);

    // Writes the file atomically when something was set; false when it could not be written.
    bool save();

private:
    // One line as QSettings reads it; a quoted or continued value may span several lines of
    // text. Comments and blank lines lie between them.
    struct Line
    {
        enum Kind { Header, Entry, Other };
        Kind kind = Other;
        int start = 0;      // first byte after leading blanks
        int end = 0;        // one past the last byte
        int section = 0;    // index into m_sections
        int keyEnd = 0;     // entries: end of the key, trailing blanks left out
        int valueStart = 0; // entries: first byte after "="
        QString key;        // entries: the unescaped key within its section
    };
    struct Section
    {
        QString name;    // unescaped, empty for "General"
        int header = -1; // line of the header, -1 for the keys before the first one
    };

    void parse();
    int findEntry(const QString &fullKey) const;
    QString fullKey(const Line &line) const;
    int lineBegin(int line) const;
    int lineAfter(int line) const;
    void insertLineBefore(int line, const QByteArray &text);
    void insertLineAfter(int line, const QByteArray &text);
    void addSection(const QString &section, const QByteArray &entry);

    QString m_fileName;
    QByteArray m_data;
    bool m_readable = true;
    bool m_changed = false;
    bool m_utf8 = false; // the file starts with a UTF-8 byte order mark
    QVector<Line> m_lines;
    QVector<Section> m_sections;
    mutable QSet<QString> m_warned;
};

#endif
