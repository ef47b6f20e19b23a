// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/TestMain.h"
#include "ui/Announcer.h"

#include <QAccessible>

#include <functional>

using namespace Unit1;

namespace {

// The events Qt would hand to a screen reader, as (object, kind) pairs; a
// change of visibility (the state "invisible") as the kind kVisibility.
QList<QPair<QObject *, int>> events;
constexpr int kVisibility = -1;

void record(QAccessibleEvent *event) {
    int kind = event->type();
    if (kind == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().invisible)
        kind = kVisibility;
    events.append({event->object(), kind});
}

QAccessibleInterface *accessible(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Whether Qt told assistive technology that `object`'s name changed. Qt
// hands events on only while a reader's bus is there, which the offscreen
// platform never has: there the events are not seen and not checked. ctest
// runs this suite again on a private accessibility bus
// (tst_accessibility_bus), where they are.
bool nameChangeTold(QObject *object) {
    return !QAccessible::isActive() || events.contains({object, QAccessible::NameChanged});
}

// What a screen reader finds at `point` (on the screen) beneath `parent`, as
// Orca looks when the mouse is pressed: the first child in the listed order
// that shows and holds the point, and within a container the same; a
// container that holds no such child is passed over for the next. A table it
// asks instead, and Qt answers from childAt(), down to the deepest object.
QAccessibleInterface *readerHit(QAccessibleInterface *parent, QPoint point) {
    if (parent->tableInterface()) {
        QAccessibleInterface *deepest = nullptr;
        for (QAccessibleInterface *at = parent->childAt(point.x(), point.y()); at;
             at = at->childAt(point.x(), point.y()))
            deepest = at;
        if (deepest)
            return deepest;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child || child->state().invisible || !child->rect().contains(point))
            continue;
        if (child->childCount() == 0)
            return child;
        if (QAccessibleInterface *hit = readerHit(child, point))
            return hit;
    }
    return nullptr;
}

} // namespace

// What assistive technology is told of the window, offscreen through Qt's
// accessibility interfaces: the labels, the scene, what lies beneath the
// theme panel, and what a listener is told after each event.
class tst_Accessibility : public FormSuite {
    Q_OBJECT

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(record);
        if (qEnvironmentVariableIsSet("TERNOLAX_ACCESSIBILITY_BUS")) // Qt joins the bus in its loop
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void labelsReadTheirCaptions_data();
    void labelsReadTheirCaptions();
    void theSceneIsOnePictureDescribed_data();
    void theSceneIsOnePictureDescribed();
    void nothingBeneathThePanelIsReachable_data();
    void nothingBeneathThePanelIsReachable();
    void theMenuIsLabelledByItsPrompt();
    void aReaderFindsWhatAClickReaches_data();
    void aReaderFindsWhatAClickReaches();
    void aReaderPassesTheNotificationLast();
    void aGroupHasAPlaceWhileItsMembersAreHidden();
    void readersAreToldWhatShows_data();
    void readersAreToldWhatShows();
    void aListenerIsToldEachOutcome_data();
    void aListenerIsToldEachOutcome();

private:
    void prepare() override { events.clear(); }
    // Starts Animals with `word` as its only word.
    void start(const QByteArray &word);
    void tick(int steps);
};

void tst_Accessibility::start(const QByteArray &word) {
    QVERIFY(m_game->writeList("Animals.txt", word + "\r\n"));
    m_game->random.push(0);
    click(form().Button27);
    QVERIFY(m_game->reports.isEmpty());
}

// Steps of the loss sequence, as the timer delivers them to the form.
void tst_Accessibility::tick(int steps) {
    form().Timer1->stop(); // the test takes the timer's place
    for (int i = 0; i < steps; ++i)
        QVERIFY(QMetaObject::invokeMethod(form().Timer1, "timeout"));
}

void tst_Accessibility::labelsReadTheirCaptions_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("read");

    QTest::newRow("a cell's letter") << "Label2" << QByteArray("A") << "A";
    QTest::newRow("a blank cell") << "Label3" << QByteArray("_") << "blank";
    QTest::newRow("a count") << "Label14" << QByteArray("3") << "3";
    QTest::newRow("the message") << "Label17" << QByteArray("YOU ARE THE BEST!!!")
                                 << "YOU ARE THE BEST!!!";
    QTest::newRow("the banner, without the spaces that place it")
        << "Label15" << QByteArray("            LOSER!        ") << "LOSER!";
}

void tst_Accessibility::labelsReadTheirCaptions() {
    QFETCH(QString, label);
    QFETCH(QByteArray, caption);
    QFETCH(QString, read);

    auto *shown = m_game->component<Label>(label);
    shown->setCaption("9"); // a caption to change from
    events.clear();
    shown->setCaption(caption);
    QAccessibleInterface *iface = accessible(shown);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), read);
    QVERIFY(nameChangeTold(shown));
}

void tst_Accessibility::theSceneIsOnePictureDescribed_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("steps"); // of the loss sequence
    QTest::addColumn<QString>("description");

    QTest::newRow("a new round") << QByteArray() << 0 << "The empty gallows.";
    QTest::newRow("one mistake") << QByteArray("A") << 0 << "The gallows with head.";
    QTest::newRow("three mistakes")
        << QByteArray("ABC") << 0 << "The gallows with head, body and left arm.";
    QTest::newRow("a win") << QByteArray("OX") << 0 << "The figure stands freed, with its medal.";
    QTest::newRow("the collapse") << QByteArray("ABCDEF") << 4 << "The gallows is collapsing.";
    QTest::newRow("a loss") << QByteArray("ABCDEF") << 12
                            << "The gallows lies collapsed on the figure.";
}

void tst_Accessibility::theSceneIsOnePictureDescribed() {
    QFETCH(QByteArray, keys);
    QFETCH(int, steps);
    QFETCH(QString, description);

    start("OX");
    for (char letter : keys)
        click(m_game->key(letter));
    tick(steps);

    QAccessibleInterface *window = accessible(&form());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Ternolax"));
    QList<QAccessibleInterface *> pictures;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY2(!qobject_cast<Shape *>(child->object()), "a shape is listed on its own");
        QCOMPARE(window->indexOfChild(child), i);
        if (child->role() == QAccessible::Graphic)
            pictures << child;
    }
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0]->text(QAccessible::Name), description);
    QCOMPARE(pictures[0]->parent(), window);
    if (!keys.isEmpty())
        QVERIFY(nameChangeTold(pictures[0]->object()));
}

void tst_Accessibility::nothingBeneathThePanelIsReachable_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("a letter key") << "Button1";
    QTest::newRow("Next Word") << "Next";
    QTest::newRow("Menu") << "Menu";
}

void tst_Accessibility::nothingBeneathThePanelIsReachable() {
    QFETCH(QString, button);

    // A round won and left for the menu leaves "Next Word" and "Menu" shown
    // for a moment; here they stay shown beneath the panel.
    start("OX");
    form().Panel1->show();
    form().Next->show();
    form().Menu->show();
    auto *covered = m_game->component<Button>(button);
    QVERIFY(covered->isVisible() && covered->isEnabled());
    const int wins = Wins, wordNo = WordNo, mistakes = Mistakes;

    QAccessibleInterface *iface = accessible(covered);
    QVERIFY(iface->state().invisible);
    QVERIFY(!iface->state().focusable);
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    covered->click();  // nor by any other way a press may come
    QTest::qWait(200); // a press through assistive technology lands after 100 ms
    QCOMPARE(Wins, wins);
    QCOMPARE(WordNo, wordNo);
    QCOMPARE(Mistakes, mistakes);
    QVERIFY(form().Panel1->isVisible());
    QVERIFY(!covered->hasFocus());
    QVERIFY(m_game->reports.isEmpty());

    // The panel's own buttons are there to press.
    QAccessibleInterface *theme = accessible(form().Button27);
    QVERIFY(!theme->state().invisible);
    QVERIFY(theme->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

// The prompt names the theme panel, so a reader says it as the focus comes
// into the menu.
void tst_Accessibility::theMenuIsLabelledByItsPrompt() {
    QAccessibleInterface *panel = accessible(form().Panel1);
    QAccessibleInterface *prompt = accessible(form().Label19);
    using Related = QPair<QAccessibleInterface *, QAccessible::Relation>;
    QCOMPARE(panel->relations(), QList<Related>({{prompt, QAccessible::Label}}));
    QCOMPARE(prompt->relations(), QList<Related>({{panel, QAccessible::Labelled}}));
    QCOMPARE(accessible(form().Label14)->relations(), QList<Related>());
}

void tst_Accessibility::aReaderFindsWhatAClickReaches_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("steps"); // of the loss sequence, or -1 for the menu at start
    QTest::newRow("the menu") << QByteArray() << -1;
    QTest::newRow("a round") << QByteArray("AO") << 0;
    QTest::newRow("a win") << QByteArray("OX") << 0;
    QTest::newRow("a loss") << QByteArray("ABCDEF") << 12;
}

// Where a reader looks for what lies under the mouse, it finds the button or
// label a click there reaches, even where components overlap, as
// neighbouring letter keys do; on a shape it finds the picture. The picture
// is one box for all its shapes, so where a label and that box overlap,
// either may be found.
void tst_Accessibility::aReaderFindsWhatAClickReaches() {
    QFETCH(QByteArray, keys);
    QFETCH(int, steps);
    if (steps >= 0)
        start("OX");
    for (char letter : keys)
        click(m_game->key(letter));
    tick(steps);

    QAccessibleInterface *window = accessible(&form());
    QAccessibleInterface *picture = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Graphic)
            picture = window->child(i);
    }
    QStringList wrong;
    for (int y = 0; y < form().height(); y += 2) {
        for (int x = 0; x < form().width(); x += 2) {
            QWidget *reached = form().childAt(x, y);
            QAccessibleInterface *expected = nullptr;
            const QPoint point = form().mapToGlobal(QPoint(x, y));
            if (qobject_cast<Shape *>(reached))
                expected = picture;
            else if (qobject_cast<Button *>(reached))
                expected = accessible(reached);
            else if (qobject_cast<Label *>(reached) && !picture->rect().contains(point))
                expected = accessible(reached);
            else
                continue; // the form's or the panel's own ground
            QAccessibleInterface *hit = readerHit(window, point);
            if (hit != expected && wrong.size() < 10)
                wrong << QString("(%1, %2): a click reaches %3, a reader finds %4")
                             .arg(x)
                             .arg(y)
                             .arg(reached->objectName(),
                                  hit && hit->object() ? hit->object()->objectName() : "nothing");
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// A reader looking under the mouse asks the game several questions of each
// child it passes, at every press and release. The notification, which
// clicks pass through, is listed last, so that walk never pays for it.
void tst_Accessibility::aReaderPassesTheNotificationLast() {
    start("OX");
    click(m_game->key('A')); // a message, so the notification shows
    QAccessibleInterface *window = accessible(&form());
    const int last = window->childCount() - 1;
    QVERIFY(last > 0);
    QCOMPARE(window->child(last)->role(), QAccessible::Notification);
    QCOMPARE(window->indexOfChild(window->child(last)), last);
}

// Qt offers a reader an object's place (AT-SPI's Component) only while its
// box is not empty, and readers ask which parts an object has once for good.
// A group asked while none of its members showed would then never tell where
// it lies, and a reader looking under the mouse would search all its members
// at every press, wherever the mouse is.
void tst_Accessibility::aGroupHasAPlaceWhileItsMembersAreHidden() {
    QAccessibleInterface *window = accessible(&form()); // the menu: the board beneath it
    int groups = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->role() != QAccessible::Grouping)
            continue;
        ++groups;
        QVERIFY2(!child->rect().isEmpty(), qPrintable(child->object()->objectName()));
    }
    QVERIFY(groups > 0);
}

void tst_Accessibility::readersAreToldWhatShows_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("steps"); // of the loss sequence
    QTest::addColumn<QString>("then");

    QTest::newRow("the start") << QByteArray() << -1 << QString();
    QTest::newRow("a theme") << QByteArray() << 0 << QString();
    QTest::newRow("a win") << QByteArray("OX") << 0 << QString();
    QTest::newRow("Next Word") << QByteArray("OX") << 0 << "Next";
    QTest::newRow("the loss") << QByteArray("ABCDEF") << 12 << QString();
    QTest::newRow("Menu") << QByteArray("ABCDEF") << 12 << "Menu";
}

// Readers keep two states of every object, showing and visible, and present
// it only with both: after each event both are told anew for every object
// whose showing Qt told or whose showing changed, the picture and what the
// theme panel covers or uncovers included, and the last told is what it is.
void tst_Accessibility::readersAreToldWhatShows() {
    QFETCH(QByteArray, keys);
    QFETCH(int, steps);
    QFETCH(QString, then);
    if (!QAccessible::isActive())
        QSKIP("Qt tells no reader anything offscreen; tst_accessibility_bus runs this on a bus");

    // A game of its own, whose start is heard too.
    m_game.reset();
    events.clear();
    m_game = std::make_unique<FormHarness>();
    QVERIFY(m_game->exposed());
    if (steps >= 0)
        start("OX");
    for (char letter : keys)
        click(m_game->key(letter));
    tick(steps);
    if (!then.isEmpty())
        click(m_game->component<Button>(then));
    QCoreApplication::processEvents(); // the states are told once the event is over

    QAccessibleInterface *window = accessible(&form());
    QStringList wrong;
    std::function<void(QAccessibleInterface *)> check = [&](QAccessibleInterface *parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            if (child->role() == QAccessible::Notification)
                continue; // told as it appears
            QObject *object = child->object();
            qsizetype showing = -1, visible = -1;
            for (qsizetype e = 0; e < events.size(); ++e) {
                if (events[e].first != object)
                    continue;
                if (events[e].second == QAccessible::ObjectShow ||
                    events[e].second == QAccessible::ObjectHide)
                    showing = e;
                else if (events[e].second == kVisibility)
                    visible = e;
            }
            const bool shown = !child->state().invisible;
            const QString name = object->objectName();
            if (showing < 0)
                wrong << name + " was never told";
            else if ((events[showing].second == QAccessible::ObjectShow) != shown)
                wrong << name + " was last told it " + (shown ? "hides" : "shows");
            else if (visible < showing)
                wrong << name + " was told showing without visible";
            check(child);
        }
    };
    check(window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void tst_Accessibility::aListenerIsToldEachOutcome_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("steps"); // of the loss sequence
    QTest::addColumn<QString>("told");

    QTest::newRow("a new word") << QByteArray() << 0 << "A word of 4 letters.";
    QTest::newRow("a hit") << QByteArray("L") << 0 << "L is in the word.";
    QTest::newRow("a mistake") << QByteArray("LXY") << 0 << "Y is not in the word.";
    QTest::newRow("a win") << QByteArray("LAB") << 0
                           << "B is in the word: BALL. YOU ARE THE BEST!!!";
    QTest::newRow("the sixth mistake") << QByteArray("CDEFGH") << 0 << "H is not in the word.";
    QTest::newRow("the loss counted, the word to come")
        << QByteArray("CDEFGH") << 10 << "H is not in the word.";
    QTest::newRow("the word revealed") << QByteArray("CDEFGH") << 12 << "LOSER! The word was BALL.";
}

void tst_Accessibility::aListenerIsToldEachOutcome() {
    QFETCH(QByteArray, keys);
    QFETCH(int, steps);
    QFETCH(QString, told);

    start("BALL");
    for (char letter : keys)
        click(m_game->key(letter));
    tick(steps);
    const ui::Announcer &announcer = form().announcer();
    QCOMPARE(announcer.message(), told);
    QAccessibleInterface *iface = accessible(const_cast<ui::Announcer *>(&announcer));
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), told);
    QVERIFY(!iface->state().invisible);
    // Nothing a reader's review of the window could read as a line of its own.
    QCOMPARE(iface->childCount(), 0);
    QVERIFY(iface->rect().isEmpty());
}

TERNOLAX_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
