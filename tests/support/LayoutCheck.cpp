/*
 * Measures the widgets of a window as it stands and describes, one line of text per problem, what
 * a user would see cut off or lost. Check passes the window and then its visible descendants to
 * one Checker, which tests each for its place on the board's screen and then for its kind. The
 * tests by kind mostly work out the room a text needs and the room the style leaves for it, and
 * let Fit compare the two. Problems gather in the checker's list, named by PathOf; an empty list
 * means that nothing was found. HiddenDrawing stands apart from this and looks for child widgets
 * that cover details of a picture. Sizes are read and never changed, so the window must be shown
 * and laid out before the call.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

namespace LayoutCheck {

namespace {

// Pixels that QLineEdit keeps free left and right of its text.
const int LineEditMargin = 2;

// The text of a value as a spin box writes it (its textFromValue, which a
// box of fixed-point numbers, say, has of its own).
struct SpinText : QSpinBox
{
    // textFromValue is protected in QSpinBox. Naming it through this derived struct gives a
    // pointer to a QSpinBox member, which may be called on any spin box; the call stays virtual,
    // so a box with its own override answers with that. No SpinText object is needed.
    static QString Of(const QSpinBox& box, int value) { return (box.*&SpinText::textFromValue)(value); }
};

// A size as the messages print it: 120 by 18 pixels becomes "120x18".
QString SizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Holds a reference to the window and works out its place on the screen once, so the window must
// outlive the checker and must not move or change size between two checks.
class Checker
{
public:
    explicit Checker(const QWidget& window) : window(window), origin(BoardPos(window)) {}

    // In the order found. One widget can add several entries, for instance one for its position
    // and one for each text that is cut.
    QStringList offenders;

    // The first class that matches decides, so the order matters: labels, list widgets, table
    // views and header views are QFrames too, and with Frame any earlier in the chain their texts
    // would go unchecked.
    void Widget(const QWidget& w)
    {
        OnScreen(w);
        if (auto* label = qobject_cast<const QLabel*>(&w))
            Label(*label);
        else if (auto* tabs = qobject_cast<const QTabBar*>(&w))
            Tabs(*tabs);
        else if (auto* button = qobject_cast<const QAbstractButton*>(&w))
            Button(*button);
        else if (auto* combo = qobject_cast<const QComboBox*>(&w))
            Combo(*combo);
        else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&w))
            Spin(*spin);
        else if (auto* edit = qobject_cast<const QLineEdit*>(&w))
            LineEdit(*edit);
        else if (auto* list = qobject_cast<const QListWidget*>(&w))
            List(*list);
        else if (auto* table = qobject_cast<const QTableView*>(&w))
            Table(*table);
        else if (auto* header = qobject_cast<const QHeaderView*>(&w))
            Header(*header);
        else if (auto* frame = qobject_cast<const QFrame*>(&w))
            Frame(*frame);
    }

private:
    const QWidget& window;
    // Top left corner of the window on the board's screen, as BoardPos gives it; added to window
    // coordinates before the comparison with Screen().
    const QPoint origin;

    // Puts the widget's path in front, as in "main/title: lies outside the screen".
    void Report(const QWidget& w, const QString& problem)
    {
        offenders << PathOf(w) + QStringLiteral(": ") + problem;
    }

    // A text of needs pixels in a place of has pixels. The font metrics
    // round a line's ascent and descent and the advance of its last glyph
    // up, so a text one pixel larger than its place loses nothing that
    // shows.
    void Fit(const QWidget& w, const QString& what, const QSize& needs, const QSize& has)
    {
        // With a place of 100x17, a text of 101x18 still passes, while one 102 wide or 19 high is
        // reported. Either direction alone is enough.
        if (needs.width() > has.width() + 1 || needs.height() > has.height() + 1)
            Report(w, QStringLiteral("%1 does not fit (needs %2, has %3)")
                          .arg(what, SizeText(needs), SizeText(has)));
    }

    // The part of w that its parents let show (the window aside: it is
    // checked against the screen itself), on the board's screen.
    void OnScreen(const QWidget& w)
    {
        // Starts in the widget's own coordinates. For the window itself these are window
        // coordinates already, so it skips the mapping below.
        QRect rect(QPoint(0, 0), w.size());
        if (&w != &window) {
            rect.moveTopLeft(w.mapTo(&window, QPoint(0, 0)));
            // Each parent between the widget and the window cuts off what reaches past it, as it
            // does on the screen. The loop stops before the window, so a child that sticks out of
            // the window keeps its full size and is judged by the screen's edge.
            for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
                rect &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
        }
        // Nothing of the widget shows, for example when it is scrolled out of its scroll area's
        // viewport. That is no fault of position.
        if (rect.isEmpty())
            return;
        rect.translate(origin);
        if (!Screen().contains(rect))
            Report(w, QStringLiteral("lies outside the screen (%1,%2 %3)")
                          .arg(rect.x())
                          .arg(rect.y())
                          .arg(SizeText(rect.size())));
    }

    // Works out the text's size by the same split that QLabel makes between plain and rich text,
    // as markup measured as plain text would count its tags as letters.
    void Label(const QLabel& label)
    {
        if (label.text().isEmpty() || !label.pixmap(Qt::ReturnByValue).isNull() || label.movie())
            return;
        // QLabel's margin lies inside the contents rectangle on all four sides: with a margin of
        // 5, contents of 100x30 leave 90x20 for the text.
        const int m = label.margin();
        const QRect has = label.contentsRect().adjusted(m, m, -m, -m);
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        QSize needs;
        if (rich) {
            QTextDocument doc;
            // A QTextDocument has a margin of its own by default, which would make the text seem
            // larger than it is.
            doc.setDocumentMargin(0);
            doc.setDefaultFont(label.font());
            doc.setHtml(label.text());
            // A width of -1 means no wrapping, so the text's full length comes out as its ideal
            // width. With wrapping, a word too long for the line still makes the ideal width
            // larger than the place.
            doc.setTextWidth(label.wordWrap() ? has.width() : -1);
            needs = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        } else {
            const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
            // A wrapped text is bounded by the label's width but hardly in height, so a lack of
            // room shows as extra height: 250 pixels of text in a label 100 wide need at least
            // three lines, which at 16 pixels each is 48. Without wrapping neither direction is
            // limited in practice.
            const QRect bounds(0, 0, label.wordWrap() ? has.width() : 100000, 100000);
            needs = label.fontMetrics().boundingRect(bounds, flags, label.text()).size();
        }
        Fit(label, QStringLiteral("text \"%1\"").arg(label.text()), needs, has.size());
    }

    // Asks the style for the room inside the button, so that the indicator of a check box or radio
    // button and the frame of a push button are not counted as room for text.
    void Button(const QAbstractButton& button)
    {
        if (button.text().isEmpty())
            return;
        // TextShowMnemonic leaves the ampersand that marks a shortcut out of the width.
        QSize needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
        // The icon stands beside the text with 4 pixels between them: a text of 60x16 with an icon
        // of 16x16 needs 80x16.
        if (!button.icon().isNull()) {
            needs.rwidth() += button.iconSize().width() + 4;
            needs.setHeight(qMax(needs.height(), button.iconSize().height()));
        }
        // The style works from this option and not from the button alone, so text and icon have to
        // be filled in before the rectangles are asked for.
        QStyleOptionButton opt;
        opt.initFrom(&button);
        opt.text = button.text();
        opt.icon = button.icon();
        opt.iconSize = button.iconSize();
        QSize has;
        if (qobject_cast<const QCheckBox*>(&button))
            has = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &button).size();
        else if (qobject_cast<const QRadioButton*>(&button))
            has = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, &button).size();
        else if (qobject_cast<const QPushButton*>(&button))
            has = button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button).size();
        else {
            // A tool button lays out its text and icon by its own rules.
            auto* tool = qobject_cast<const QToolButton*>(&button);
            // The text of such a button is not drawn, so it cannot be cut.
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            // Replaces the size worked out above: here the whole button is compared with its own
            // size hint, frame included. This also holds for other button classes that are none of
            // the three above.
            needs = button.sizeHint();
            has = button.size();
        }
        Fit(button, QStringLiteral("text \"%1\"").arg(button.text()), needs, has);
    }

    // Compares tabs along their length only, without the pixel of tolerance that Fit allows, and
    // so calls Report itself.
    void Tabs(const QTabBar& bar)
    {
        // On these sides the text runs along the tab's height, so height takes the part that width
        // has in the other shapes.
        const bool vertical = bar.shape() == QTabBar::RoundedWest || bar.shape() == QTabBar::RoundedEast ||
                              bar.shape() == QTabBar::TriangularWest ||
                              bar.shape() == QTabBar::TriangularEast;
        for (int i = 0; i < bar.count(); ++i) {
            if (bar.tabText(i).isEmpty() || !bar.isTabVisible(i))
                continue;
            // What the tab bar asks of the style for the tab's size (the
            // style sheet's font of the tabs included).
            QStyleOptionTab opt;
            opt.initFrom(&bar);
            opt.shape = bar.shape();
            opt.text = bar.tabText(i);
            opt.icon = bar.tabIcon(i);
            opt.iconSize = bar.iconSize();
            opt.rect = bar.tabRect(i);
            const QFontMetrics fm = bar.fontMetrics();
            const int hframe = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, &bar);
            const int vframe = bar.style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, &bar);
            const int icon = opt.icon.isNull() ? 0 : opt.iconSize.width() + 4;
            // Worked out as for a horizontal tab, then turned if the tabs stand upright. A text of
            // 50, an icon of 16 with its gap of 4 and a style space of 24 make a length of 94,
            // which becomes the height of a vertical tab.
            QSize contents(fm.size(Qt::TextShowMnemonic, opt.text).width() + icon + hframe,
                           qMax(fm.height(), opt.iconSize.height()) + vframe);
            if (vertical)
                contents.transpose();
            const QSize needs = bar.style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, &bar);
            const QSize has = bar.tabRect(i).size();
            const bool fits = vertical ? needs.height() <= has.height() : needs.width() <= has.width();
            if (!fits)
                Report(bar, QStringLiteral("tab \"%1\" does not fit (needs %2, has %3)")
                                .arg(opt.text, SizeText(needs), SizeText(has)));
        }
    }

    // Measures the items against the edit field that the style leaves beside the arrow. The field
    // does not depend on the item, so it is asked for once. An empty box reports nothing.
    void Combo(const QComboBox& combo)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(&combo);
        opt.editable = combo.isEditable();
        opt.frame = combo.hasFrame();
        opt.iconSize = combo.iconSize();
        opt.currentText = combo.currentText();
        opt.subControls = QStyle::SC_All;
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
        // Any item may become the shown one.
        for (int i = 0; i < combo.count(); ++i) {
            QSize needs = combo.fontMetrics().size(Qt::TextSingleLine, combo.itemText(i));
            if (!combo.itemIcon(i).isNull())
                needs.rwidth() += combo.iconSize().width() + 4;
            Fit(combo, QStringLiteral("item \"%1\"").arg(combo.itemText(i)), needs, field.size());
        }
    }

    // The widest texts a spin box can show: the shown one and, for an
    // integer spin box, those of its limits as the box itself writes them.
    static QStringList SpinTexts(const QAbstractSpinBox& spin)
    {
        // text() holds prefix and suffix already, while textFromValue gives the bare number, so
        // the limits get both added: 0 to 250 with the suffix " mm" gives "0 mm" and "250 mm". A
        // box that stands at a limit can yield the same text twice, and then the same report
        // twice.
        QStringList texts{spin.text()};
        if (auto* box = qobject_cast<const QSpinBox*>(&spin)) {
            for (int value : {box->minimum(), box->maximum()})
                texts << box->prefix() + SpinText::Of(*box, value) + box->suffix();
        }
        return texts;
    }

    // Narrows the line edit's rectangle down to what really shows, then places each text as the
    // line edit would and measures how much of it falls inside.
    void Spin(const QAbstractSpinBox& spin)
    {
        const QLineEdit* edit = spin.findChild<const QLineEdit*>();
        if (!edit)
            return;
        QStyleOptionSpinBox opt;
        opt.initFrom(&spin);
        opt.frame = spin.hasFrame();
        opt.buttonSymbols = spin.buttonSymbols();
        opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                          QStyle::SC_SpinBoxDown;
        // Both steps count as possible, so the option does not depend on whether the current value
        // is at a limit.
        opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        // The line edit as far as the spin box shows it and its arrow
        // buttons leave it free.
        QRect free = edit->geometry() & spin.rect();
        if (spin.buttonSymbols() != QAbstractSpinBox::NoButtons) {
            for (QStyle::SubControl sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
                // Cut to what is still free, so the second arrow is judged by what the first one
                // left. An arrow that lies outside the line edit comes out empty and takes
                // nothing.
                const QRect arrow = spin.style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, &spin) & free;
                if (arrow.isEmpty())
                    continue;
                // An arrow across the whole height takes a side, any other
                // the top or the bottom.
                if (arrow.top() <= free.top() && arrow.bottom() >= free.bottom()) {
                    // The arrow's centre tells its side. In a free width of 0 to 99, an arrow from
                    // 80 to 99 has its centre right of the middle, so the free part ends at 79.
                    if (arrow.center().x() < free.center().x())
                        free.setLeft(arrow.right() + 1);
                    else
                        free.setRight(arrow.left() - 1);
                } else if (arrow.center().y() < free.center().y()) {
                    // With 0 to 29 free, an upper arrow on rows 0 to 9 moves the top to 10, and a
                    // lower one on rows 20 to 29 then moves the bottom to 19, which leaves ten
                    // rows.
                    free.setTop(arrow.bottom() + 1);
                } else {
                    free.setBottom(arrow.top() - 1);
                }
            }
        }
        // The value shows within the box's frame only: a line edit that
        // reaches past the frame (into the margin that holds the arrows)
        // has what it draws there cut at the frame's edge.
        free &= spin.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxFrame, &spin);
        // Where the line edit draws its text: aligned in its own width,
        // whatever of it the frame and the arrows leave showing.
        const QMargins margins = edit->textMargins();
        const QRect area = edit->geometry().adjusted(LineEditMargin + margins.left(), margins.top(),
                                                     -LineEditMargin - margins.right(), -margins.bottom());
        // In a right-to-left layout left and right alignment change places; visualAlignment gives
        // the side as it appears on the screen.
        const Qt::Alignment align = QStyle::visualAlignment(spin.layoutDirection(), spin.alignment());
        const int height = qMax(0, (free & area).height());
        for (const QString& text : SpinTexts(spin)) {
            const int width = edit->fontMetrics().horizontalAdvance(text);
            int left = area.left();
            // QRect::right() is the last pixel inside, hence the 1: in an area from 10 to 89, a
            // right-aligned text 60 wide starts at 30.
            if (align & Qt::AlignRight)
                left = area.right() + 1 - width;
            else if (align & Qt::AlignHCenter)
                left = area.left() + (area.width() - width) / 2;
            // The part of the text that shows runs from here up to, but not including, "to". If
            // that text from 30 to 90 meets a free part that ends at 79, then 50 of its 60 pixels
            // show and it is reported.
            const int from = qMax(left, qMax(free.left(), area.left()));
            const int to = qMin(left + width, qMin(free.right(), area.right()) + 1);
            // Where text and free part do not meet, the difference is negative and counts as
            // nothing shown.
            const int shown = qMax(0, to - from);
            Fit(spin, QStringLiteral("value \"%1\"").arg(text), QSize(width, edit->fontMetrics().height()),
                QSize(shown, height));
        }
    }

    // Measures displayText, which is what the line edit draws: with a password echo mode, the
    // masking characters and not the text behind them.
    void LineEdit(const QLineEdit& edit)
    {
        // A spin box's line edit is checked with its spin box.
        if (qobject_cast<const QAbstractSpinBox*>(edit.parentWidget()) || edit.displayText().isEmpty())
            return;
        QStyleOptionFrame opt;
        opt.initFrom(&edit);
        // The style takes this width off each side when it works out the contents, so a line edit
        // without a frame must pass 0.
        opt.lineWidth =
            edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
        const QMargins margins = edit.textMargins();
        const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
        // Contents 100 wide without text margins leave 96, as LineEditMargin goes off on both
        // sides.
        const QSize has(contents.width() - 2 * LineEditMargin - margins.left() - margins.right(),
                        contents.height() - margins.top() - margins.bottom());
        const QSize needs(edit.fontMetrics().horizontalAdvance(edit.displayText()),
                          edit.fontMetrics().height());
        Fit(edit, QStringLiteral("text \"%1\"").arg(edit.displayText()), needs, has);
    }

    void List(const QListWidget& list)
    {
        // Item views keep this much free left and right of the text inside the rectangle that the
        // style returns. With a focus margin of 2 it is 3, so a rectangle of 106 has room for 100.
        const int textMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        for (int i = 0; i < list.count(); ++i) {
            const QListWidgetItem* item = list.item(i);
            if (item->isHidden() || item->text().isEmpty())
                continue;
            QStyleOptionViewItem opt;
            opt.initFrom(list.viewport());
            opt.rect = list.visualItemRect(item);
            opt.text = item->text();
            // What the item's font leaves unset comes from the list's font.
            opt.font = item->font().resolve(list.font());
            opt.fontMetrics = QFontMetrics(opt.font);
            opt.features = QStyleOptionViewItem::HasDisplay;
            if (!item->icon().isNull()) {
                // Without this flag the style keeps no room for the icon and the text would seem
                // to have more space than it has. A list without an icon size of its own counts as
                // 16x16.
                opt.features |= QStyleOptionViewItem::HasDecoration;
                opt.icon = item->icon();
                opt.decorationSize = list.iconSize().isValid() ? list.iconSize() : QSize(16, 16);
            }
            QRect text = list.style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, &list);
            // Beyond the viewport's right edge nothing shows.
            text.setRight(qMin(text.right(), list.viewport()->width() - 1));
            const QSize has(text.width() - 2 * textMargin, text.height());
            // No single-line flag here, so line breaks count and an item of several lines must
            // have the height for them.
            const QSize needs = opt.fontMetrics.size(0, item->text());
            Fit(list, QStringLiteral("item \"%1\"").arg(item->text()), needs, has);
        }
    }

    // Every cell that shows in the viewport shows its whole text: an item
    // view elides what does not fit.
    void Table(const QTableView& table)
    {
        const QAbstractItemModel* model = table.model();
        if (!model)
            return;
        const QRect viewport = table.viewport()->rect();
        const int textMargin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
        // Rows and columns are those below the view's root index, which need not be the top of the
        // model.
        for (int row = 0; row < model->rowCount(table.rootIndex()); ++row) {
            if (table.isRowHidden(row))
                continue;
            for (int column = 0; column < model->columnCount(table.rootIndex()); ++column) {
                if (table.isColumnHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column, table.rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                // In viewport coordinates. A row that the bottom edge cuts is passed over as well,
                // whereas a column that runs past the right edge is checked with the width that
                // remains, so its cut text is reported.
                QRect cell = table.visualRect(index);
                // A cell scrolled out of the viewport is not cut, only away.
                if (text.isEmpty() || !viewport.intersects(cell) || cell.bottom() > viewport.bottom())
                    continue;
                QStyleOptionViewItem opt;
                opt.initFrom(table.viewport());
                opt.rect = cell;
                opt.text = text;
                opt.font = table.font();
                const QVariant font = index.data(Qt::FontRole);
                // A font from the model wins over the table's, which fills in what the model's
                // font leaves unset.
                if (font.isValid())
                    opt.font = qvariant_cast<QFont>(font).resolve(table.font());
                opt.fontMetrics = QFontMetrics(opt.font);
                opt.features = QStyleOptionViewItem::HasDisplay;
                const QVariant icon = index.data(Qt::DecorationRole);
                if (icon.isValid() && !icon.isNull()) {
                    opt.features |= QStyleOptionViewItem::HasDecoration;
                    // The flag and the size are enough to make the style set room aside; the icon
                    // itself is not drawn here.
                    opt.decorationSize = table.iconSize().isValid() ? table.iconSize() : QSize(16, 16);
                }
                QRect place = table.style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, &table);
                place.setRight(qMin(place.right(), viewport.right()));
                const QSize has(place.width() - 2 * textMargin, place.height());
                const QSize needs = opt.fontMetrics.size(Qt::TextSingleLine, text);
                Fit(table, QStringLiteral("cell \"%1\"").arg(text), needs, has);
            }
        }
    }

    // Every section title of a shown header fits its section.
    void Header(const QHeaderView& header)
    {
        const QAbstractItemModel* model = header.model();
        if (!model)
            return;
        // i is a logical index, for the model as for the header, so titles and sizes still belong
        // together after sections have been moved.
        for (int i = 0; i < header.count(); ++i) {
            if (header.isSectionHidden(i) || header.sectionSize(i) == 0)
                continue;
            const QString text = model->headerData(i, header.orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(&header);
            opt.section = i;
            opt.text = text;
            opt.orientation = header.orientation();
            // The section's place in the header: along the header from its position and size,
            // across it the full thickness. The style then takes its margins off for the label.
            opt.rect =
                header.orientation() == Qt::Horizontal
                    ? QRect(header.sectionViewportPosition(i), 0, header.sectionSize(i), header.height())
                    : QRect(0, header.sectionViewportPosition(i), header.width(), header.sectionSize(i));
            const QRect place = header.style()->subElementRect(QStyle::SE_HeaderLabel, &opt, &header);
            const QSize needs = header.fontMetrics().size(Qt::TextSingleLine, text);
            Fit(header, QStringLiteral("heading \"%1\"").arg(text), needs, place.size());
        }
    }

    // A framed box that holds widgets shows one of them at least: a box
    // whose widgets are all hidden stands on the screen as an empty frame.
    void Frame(const QFrame& frame)
    {
        // Lines serve as separators and hold nothing, and scroll areas manage their contents
        // themselves. A frame without a layout does not count as a box of widgets.
        const QFrame::Shape shape = frame.frameShape();
        if (shape == QFrame::NoFrame || shape == QFrame::HLine || shape == QFrame::VLine || !frame.layout() ||
            qobject_cast<const QAbstractScrollArea*>(&frame))
            return;
        for (const QWidget* child :
             frame.findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // isVisibleTo asks whether the child would show if the frame did, so the answer does
            // not hang on the frame's parents. A frame with a layout but no child widgets also
            // reaches the report below.
            if (child->isVisibleTo(&frame))
                return;
        }
        Report(frame, QStringLiteral("is an empty frame"));
    }
};

} // namespace

// Carries a window's position over from the screen of the test machine. A window centred there is
// taken as centred on Screen() too; any other keeps its coordinates, as does one for which there
// is no primary screen.
QPoint BoardPos(const QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frame = window.geometry();
    if (screen) {
        const QPoint off = frame.center() - screen->geometry().center();
        // Centres are whole pixels, so a centred window can be off by one; that offset is kept.
        // For example, a window of 400x300 centred exactly, with a Screen() of 800x480 from 0,0:
        // 399,239 less 199,149 gives 200,90.
        if (qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1)
            return Screen().center() - window.rect().center() + off;
    }
    return frame.topLeft();
}

// Gives "window" for a window, "window/name" for a named widget whatever lies between the two, and
// otherwise the nearest named parent with the class, as in "main/box/QLabel". Unnamed siblings of
// one class share a path.
QString PathOf(const QWidget& widget)
{
    const QString windowName = widget.window()->objectName();
    if (widget.isWindow())
        return windowName;
    // Qt gives names that start with "qt_" to parts it creates inside its own widgets, so they
    // count as no name.
    if (!widget.objectName().isEmpty() && !widget.objectName().startsWith(QLatin1String("qt_")))
        return windowName + QLatin1Char('/') + widget.objectName();
    // A widget without a name of the form's own: by its class, in its
    // nearest named parent.
    const QWidget* named = widget.parentWidget();
    while (named && !named->isWindow() &&
           (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_"))))
        named = named->parentWidget();
    QString path = windowName;
    if (named && !named->isWindow())
        path += QLatin1Char('/') + named->objectName();
    return path + QLatin1Char('/') + QString::fromLatin1(widget.metaObject()->className());
}

// Takes the picture as drawn unscaled in the centre of the widget's contents, and looks at direct
// children that fill their background and so cover what lies beneath.
QStringList HiddenDrawing(const QWidget& widget, const QImage& picture)
{
    QStringList offenders;
    const QRect area = widget.contentsRect();
    // Top left corner of the picture in the widget: 50 for a picture 200 wide in an area 300 wide
    // from 0. It is negative for a picture larger than the area, whose edges are then cut.
    const QPoint at(area.x() + (area.width() - picture.width()) / 2,
                    area.y() + (area.height() - picture.height()) / 2);
    for (const QWidget* w : widget.findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(&widget) || !w->autoFillBackground())
            continue;
        // A plain stretch of the picture varies by its gradient only; a line
        // or an edge under the widget stands out by far more.
        const QRect under = w->geometry().translated(-at) & picture.rect();
        // Both start at the opposite end of the range, so the first pixel sets them both.
        int darkest = 255;
        int brightest = 0;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x) {
                const int grey = qGray(picture.pixel(x, y));
                darkest = qMin(darkest, grey);
                brightest = qMax(brightest, grey);
            }
        // Grey values from 200 to 224 still pass as a gradient, 200 to 225 do not. The position
        // reported is in the picture's pixels, not the widget's.
        if (!under.isEmpty() && brightest - darkest > 24)
            offenders << PathOf(*w) + QStringLiteral(": hides part of the picture under it (%1,%2 %3)")
                                          .arg(under.x())
                                          .arg(under.y())
                                          .arg(SizeText(under.size()));
    }
    return offenders;
}

// The window must be a top-level one: for a widget inside another window, the children's window()
// is not that widget and none of them would be checked.
QStringList Check(const QWidget& window)
{
    Checker checker(window);
    checker.Widget(window);
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        // Leaves out hidden widgets, such as those on tab pages not in front, and children that
        // are windows of their own, whose place does not depend on this window's area. While the
        // window is not shown, no child counts as visible.
        if (w->isVisible() && w->window() == &window)
            checker.Widget(*w);
    }
    return checker.offenders;
}

} // namespace LayoutCheck
