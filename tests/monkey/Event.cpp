// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Event.h"

#include <QStringList>

#include <array>
#include <utility>

namespace monkey {

namespace {

// Turns events into the text of reports and reproducers and reads that text back. Each event is a
// verb with its arguments, such as "click 289,157", with "draw N" after it where wanted; a list is
// joined with semicolons. Writing and reading share the tables below, so a name changed there
// makes older text unreadable. The readers return nothing for text that does not fit, and one bad
// event refuses the whole list.
constexpr std::array<std::pair<int, const char *>, 8> kKeyNames{{
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backtab, "Backtab"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Return, "Return"},
}};

// The position is the Variant's number: writing indexes with it and reading casts it back, so
// "missing" is 1 and a new order would change what saved text means. A name may hold no space or
// semicolon, as the text is split there.
constexpr std::array<const char *, kVariants> kVariantNames{"good",       "missing",  "empty",
                                                            "14-letters", "cr-cr-lf", "lf-only",
                                                            "high-bytes", "fifo",     "folder"};

// The position plus one is the theme: Animals.txt is 1, Nature.txt is 5.
constexpr std::array<const char *, 5> kListFiles{"Animals.txt", "Body.txt", "Clothes.txt",
                                                 "Comp.txt", "Nature.txt"};

// Qt's codes for the letter keys equal the characters 'A' to 'Z', so they need no table. A key
// found in neither place gives an empty name, which cannot be read back.
QString keyName(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key));
    for (const auto &[code, name] : kKeyNames) {
        if (code == key)
            return QString::fromLatin1(name);
    }
    return {};
}

// Case counts: "A" is a key, "a" is not.
std::optional<int> keyOfName(QStringView name) {
    if (name.size() == 1 && name[0] >= QLatin1Char('A') && name[0] <= QLatin1Char('Z'))
        return name[0].unicode();
    for (const auto &[code, text] : kKeyNames) {
        if (name == QLatin1String(text))
            return code;
    }
    return std::nullopt;
}

// Takes exactly two whole numbers, as in "289,157"; "289", "1,2,3" and "4,x" are refused. Whether
// the point lies in the window is not checked.
std::optional<QPoint> pointOf(QStringView text) {
    const auto parts = text.split(QLatin1Char(','));
    bool xOk = false, yOk = false;
    if (parts.size() != 2)
        return std::nullopt;
    const QPoint at(parts[0].toInt(&xOk), parts[1].toInt(&yOk));
    return xOk && yOk ? std::optional(at) : std::nullopt;
}

} // namespace

// at() throws for a theme outside 1 to 5; theme 0 becomes an index far past the end.
QString listFileName(int theme) {
    return QString::fromLatin1(kListFiles.at(theme - 1));
}

// Returns 0, which is no theme, for an unknown file name.
int themeOfFile(QStringView fileName) {
    for (std::size_t i = 0; i < kListFiles.size(); ++i) {
        if (fileName == QLatin1String(kListFiles[i]))
            return int(i) + 1;
    }
    return 0;
}

QString toText(const Event &event, bool withDraw) {
    const QString at = QStringLiteral("%1,%2").arg(event.at.x()).arg(event.at.y());
    QString text;
    switch (event.action) {
    case Action::Click:
        text = "click " + at;
        break;
    case Action::DoubleClick:
        text = "dclick " + at;
        break;
    case Action::Key:
        text = "key " + keyName(event.key);
        break;
    case Action::Tick:
        text = QStringLiteral("tick");
        break;
    case Action::Answer:
        text = QStringLiteral("answer");
        break;
    case Action::Swap:
        text = "swap " + listFileName(event.list) + ' ' +
               QString::fromLatin1(kVariantNames.at(std::size_t(event.variant)));
        break;
    }
    if (withDraw)
        text += QStringLiteral(" draw %1").arg(event.draw);
    return text;
}

// The draw is taken off the end first, so the word counts below hold with or without it. "swap
// Body.txt fifo draw 3" sets draw to 3, then leaves three words that give list 2 and variant 7.
std::optional<Event> eventFromText(QStringView text) {
    auto words = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Event event;
    // A trailing "draw N" gives the number drawn.
    if (words.size() >= 3 && words[words.size() - 2] == QLatin1String("draw")) {
        bool ok = false;
        event.draw = words.back().toInt(&ok);
        // Only 0 to 11 is accepted as a draw.
        if (!ok || event.draw < 0 || event.draw > 11)
            return std::nullopt;
        words.resize(words.size() - 2);
    }
    if (words.isEmpty())
        return std::nullopt;
    const QStringView verb = words[0];
    if (words.size() == 1 && verb == QLatin1String("tick")) {
        event.action = Action::Tick;
        return event;
    }
    if (words.size() == 1 && verb == QLatin1String("answer")) {
        event.action = Action::Answer;
        return event;
    }
    if (words.size() == 2 && (verb == QLatin1String("click") || verb == QLatin1String("dclick"))) {
        const auto at = pointOf(words[1]);
        if (!at)
            return std::nullopt;
        event.action = verb == QLatin1String("click") ? Action::Click : Action::DoubleClick;
        event.at = *at;
        return event;
    }
    if (words.size() == 2 && verb == QLatin1String("key")) {
        const auto key = keyOfName(words[1]);
        if (!key)
            return std::nullopt;
        event.action = Action::Key;
        event.key = *key;
        return event;
    }
    if (words.size() == 3 && verb == QLatin1String("swap")) {
        event.action = Action::Swap;
        event.list = themeOfFile(words[1]);
        // An unknown variant or file name matches nothing here and ends at the refusal below.
        for (std::size_t v = 0; v < kVariantNames.size(); ++v) {
            if (words[2] == QLatin1String(kVariantNames[v]) && event.list != 0) {
                event.variant = Variant(v);
                return event;
            }
        }
    }
    return std::nullopt;
}

// Events past the end of `drew` count as not having drawn, so a shorter record from a stopped
// replay will do.
QString toText(const Events &events, const std::vector<bool> &drew) {
    QStringList texts;
    for (std::size_t i = 0; i < events.size(); ++i)
        texts << toText(events[i], i < drew.size() && drew[i]);
    return texts.join(QStringLiteral("; "));
}

std::optional<Events> eventsFromText(const QString &text) {
    Events events;
    // Empty parts are skipped, so a closing semicolon does no harm and empty text gives an empty
    // list. A part of spaces alone is not empty and refuses the whole text.
    for (QStringView part : QStringView(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto event = eventFromText(part);
        if (!event)
            return std::nullopt;
        events.push_back(*event);
    }
    return events;
}

} // namespace monkey
