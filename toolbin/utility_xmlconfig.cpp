/*
 * Keeps a small XML settings file whose "Config" root holds entries such as Signal with a "Key"
 * attribute, wrapping one inner element with the text. initXmlConfig() writes the default entries
 * only when no file exists yet, and it never replaces one. getXmlValue(), getXmlValueList() and
 * setXmlValue() read and parse the whole file again on each call, and setXmlValue() then writes it
 * back whole. Failures surface only as debug output, with an empty result or the file left as it
 * was.
 */
#include "utility_xmlconfig.h"

#include "toolbin_log_p.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <cerrno>
#include <unistd.h>

namespace {
// Reads and parses `fileName`; false (after the debug lines) when it cannot be read or parsed.
bool loadDocument(const QString &fileName, QDomDocument &doc)
{
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!opened)
        qDebug() << "refreshOsdString not open";
    QString message;
    int line = 0;
    int column = 0;
    // When the file cannot be opened, empty content is parsed instead, so that case also ends in
    // the parser's message and false.
    const bool parsed = opened ? doc.setContent(&file, true, &message, &line, &column)
                               : doc.setContent(QByteArray(), true, &message, &line, &column);
    if (!parsed) {
        qDebug() << message << "line: " << line << "col: " << column;
        return false;
    }
    return true;
}

QDomElement entry(QDomDocument &doc, const QString &outer, const QString &key, const QString &inner,
                  const QString &text)
{
    QDomElement e = doc.createElement(outer);
    e.setAttribute(QStringLiteral("Key"), key);
    QDomElement value = doc.createElement(inner);
    value.appendChild(doc.createTextNode(text));
    e.appendChild(value);
    return e;
}

// Links the complete temporary file `tmp` to `fileName` only if no such file exists, so the
// settings file never appears half written and an existing one is never replaced.
void placeNewFile(QTemporaryFile &tmp, const QString &fileName, const QByteArray &data)
{
    // On any write failure the temporary file is left alone, and QTemporaryFile removes it when it
    // is destroyed.
    if (tmp.write(data) != data.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0)
        return;
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                       | QFileDevice::ReadOther);
    const QByteArray from = QFile::encodeName(tmp.fileName());
    const QByteArray to = QFile::encodeName(QFileInfo(fileName).absoluteFilePath());
    // link() fails with EEXIST when the file already exists, and that file is then kept. On
    // success the name links to the complete data, and removing the temporary name leaves it in
    // place.
    if (::link(from.constData(), to.constData()) == 0 || errno == EEXIST)
        return;
    // File systems without hard links: create the file exclusively and write it directly.
    QFile file(fileName);
    // NewOnly fails when the file exists, so this fallback never overwrites either.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    if (file.write(data) != data.size() || !file.flush()) {
        file.close();
        file.remove();
    }
}
} // namespace

Utility_XmlConfig::Utility_XmlConfig()
    : QObject(nullptr)
{
}

void Utility_XmlConfig::initXmlConfig(QString &fileName, int bankCount, int signalCount)
{
    if (fileName.isEmpty() || QFile::exists(fileName))
        return;
    const QFileInfo info(fileName);
    // The temporary file lies in the target's own directory because a hard link cannot cross file
    // systems.
    QTemporaryFile tmp(info.absoluteDir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!tmp.open())
        return;
    qDebug() << "initXmlConfig";

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Config"));
    doc.appendChild(root);
    // Keys count from 1, and a count of zero or less writes no entries of that kind. For example,
    // a signalCount of 2 gives Keys "1" and "2" with the texts "Signal 1" and "Signal 2".
    for (int i = 1; i <= signalCount; ++i)
        root.appendChild(entry(doc, QStringLiteral("Signal"), QString::number(i), QStringLiteral("SignalName"),
                               QStringLiteral("Signal ") + QString::number(i)));
    for (int i = 1; i <= bankCount; ++i)
        root.appendChild(entry(doc, QStringLiteral("Bank"), QString::number(i), QStringLiteral("Bank"), tr("########")));
    for (int i = 1; i <= bankCount; ++i)
        root.appendChild(entry(doc, QStringLiteral("Is3d"), QString::number(i), QStringLiteral("Is3d"),
                               QStringLiteral("true")));
    root.appendChild(entry(doc, QStringLiteral("PreSetForm"), QStringLiteral("preSetAutoShow"), QStringLiteral("Flag"),
                           QStringLiteral("true")));

    QByteArray data;
    {
        QTextStream out(&data, QIODevice::WriteOnly);
        out.setCodec("UTF-8");
        doc.save(out, 4, QDomNode::EncodingFromTextStream);
    }
    placeNewFile(tmp, fileName, data);
}

void Utility_XmlConfig::setXmlValue(QString &fileName, QString &targName, QString &key, QString &value)
{
    QDomDocument doc;
    if (!loadDocument(fileName, doc))
        return;
    const QDomNodeList nodes = doc.elementsByTagName(targName);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement e = nodes.at(i).toElement();
        // Every element with a matching Key changes. Only the first child node of the outer
        // element's first child element gets the new value, so an entry without that layout stays
        // as it is.
        if (e.attribute(QStringLiteral("Key")) == key)
            e.firstChild().toElement().firstChild().setNodeValue(value);
    }

    // A new file replaces the old one only once it is complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    doc.save(out, 4, QDomNode::EncodingFromDocument);
    out.flush();
    // Without commit() the old file stays and QSaveFile discards its temporary file.
    if (out.status() != QTextStream::Ok) {
        qCDebug(lcToolbin) << "write error" << fileName;
        return; // the old file stays
    }
    if (!file.commit())
        qCDebug(lcToolbin) << "write error" << fileName << file.errorString();
}

QString Utility_XmlConfig::getXmlValue(QString &fileName, QString &targName, QString &key)
{
    QDomDocument doc;
    if (!loadDocument(fileName, doc))
        return QString();
    const QDomNodeList nodes = doc.elementsByTagName(targName);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement e = nodes.at(i).toElement();
        if (e.attribute(QStringLiteral("Key")) != key)
            continue;
        // Only the first matching element counts, and its first element child gives the text, so
        // whitespace and comments before it are skipped.
        for (QDomNode child = e.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement())
                return child.toElement().text();
        }
    }
    return QString();
}

QStringList Utility_XmlConfig::getXmlValueList(QString &fileName, QString &targName)
{
    QStringList values;
    QDomDocument doc;
    if (!loadDocument(fileName, doc))
        return values;
    const QDomNodeList nodes = doc.elementsByTagName(targName);
    for (int i = 0; i < nodes.size(); ++i) {
        // Collects the text of each element child of every element with that tag, in document
        // order, whatever its Key.
        for (QDomNode child = nodes.at(i).firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement())
                values.append(child.toElement().text());
        }
    }
    return values;
}

void Utility_XmlConfig::deleteXmlFile(QString &fileName)
{
    if (!QFile::exists(fileName))
        return;
    // Removal is tried up to 10 times in a row, with no wait between tries.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (QFile::remove(fileName))
            break;
    }
}

void Utility_XmlConfig::saveXmlConfig(QString filename, int index, QString targName)
{
    Q_UNUSED(index)
    Q_UNUSED(targName)
    QFile::exists(filename);
}
