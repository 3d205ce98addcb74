/*
 * Turns the help file's text into numbered topics and renders one topic as HTML. Topic links
 * "[[N]]" in the body show as links labelled with the target topic's title.
 */
#include "shell/HelpText.h"

#include <QRegularExpression>
#include <QStringList>

#include "shell/OutsideFile.h"

namespace lwk {

QList<HelpTopic> ReadHelpFile(const std::string& path) {
  const OutsideFile bytes = ReadOutsideFile(path, kHelpFileMaxBytes);
  if (!bytes) return {};
  // Unreadable or oversized files give an empty list here, and HelpTopicHtml then returns an empty
  // page.
  return ParseHelp(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())));
}

QList<HelpTopic> ParseHelp(const QString& text) {
  QList<HelpTopic> topics;
  static const QRegularExpression head("^@topic\\s+(\\d+)\\s*(.*)$");
  HelpTopic* current = nullptr;
  const QStringList lines = text.split('\n');
  for (QString line : lines) {
    // This copes with CRLF line ends.
    if (line.endsWith('\r')) line.chop(1);
    const auto m = head.match(line);
    if (m.hasMatch()) {
      topics.append({m.captured(1).toInt(), m.captured(2).trimmed(), QString()});
      // current is taken after each append, and body text changes only the topic itself, never the
      // list.
      current = &topics.last();
    } else if (line.startsWith("@topic")) {
      current = nullptr;  // a broken topic line: its body is dropped
    } else if (current) {
      // Lines before the first valid topic line are dropped.
      current->body += line + '\n';
    }
  }
  return topics;
}

QString HelpTopicHtml(const QList<HelpTopic>& topics, int number) {
  if (topics.isEmpty()) return QString();
  const HelpTopic* topic = nullptr;
  for (const HelpTopic& t : topics)
    if (t.number == number) topic = &t;
  if (!topic) topic = &topics.first();
  QString html = "<h2>" + topic->title.toHtmlEscaped() + "</h2>";
  static const QRegularExpression link("\\[\\[(\\d+)\\]\\]");
  static const QRegularExpression paragraphBreak("\\n\\s*\\n");
  for (const QString& para : topic->body.split(paragraphBreak, Qt::SkipEmptyParts)) {
    // Escaping comes before link matching, which is harmless because brackets and digits are not
    // escaped.
    QString p = para.trimmed().toHtmlEscaped();
    p.replace('\n', "<br>");
    QString out;
    qsizetype last = 0;
    auto it = link.globalMatch(p);
    while (it.hasNext()) {
      const auto m = it.next();
      out += p.mid(last, m.capturedStart() - last);
      const int n = m.captured(1).toInt();
      QString title = QString::number(n);
      for (const HelpTopic& t : topics)
        if (t.number == n) title = t.title.toHtmlEscaped();
      // For example, "[[3]]" with topic 3 titled "Casting" becomes <a href="topic:3">Casting</a>.
      // A number with no topic keeps the number as its label.
      out += QString("<a href=\"topic:%1\">%2</a>").arg(n).arg(title);
      last = m.capturedEnd();
    }
    out += p.mid(last);
    html += "<p>" + out + "</p>";
  }
  return html;
}

}  // namespace lwk
