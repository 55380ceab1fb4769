// The viewer of a stored measurement over a folder of measurement files:
// the rows are the record's full report and the file name, the headings and
// the result row are set off, the columns are held within their bounds, the
// viewer closes itself after ten minutes whatever the operator does, and a
// declined export transfers nothing.
#include "DlgViewMea.h"
#include "BoardRoot.h"
#include "DialogFixture.h"

#include "Conf.h"
#include "Contrast.h"
#include "MeaHeader.h"
#include "MeaSample.h"
#include "PrintIt.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

const QColor Green(80, 255, 80);
const QColor Red(255, 110, 110);
// The table's background in the viewer's style.
const QColor TableBackground(250, 250, 250);

class DlgViewMeaTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        root.MakeDir(CFG::MeaFilesFolder);
    }

    // Stores mea as fileName (then changes its bytes with change) and gives
    // the index entry of the file.
    MeaHeader Stored(const Mea& mea, const char* fileName,
                     const std::function<void(std::string&)>& change = nullptr)
    {
        EXPECT_TRUE(mea.Save(fileName));
        if (change) {
            const std::string rel = std::string(CFG::MeaFilesFolder) + "/" + fileName;
            std::string bytes = root.ReadFile(rel);
            change(bytes);
            root.WriteFile(rel, bytes);
        }
        MeaHeader header;
        EXPECT_TRUE(header.Setup(fileName));
        return header;
    }

    // The rows the viewer must show for a record: its full report and the
    // file name.
    static std::vector<Mea::Item> Expected(const Mea& mea, const char* fileName)
    {
        VZ::List<Mea::Item> list;
        mea.Export(list, false);
        std::vector<Mea::Item> rows;
        for (VZ::List<Mea::Item>::Handle h = list.First(); !h.IsNil(); h.Next())
            rows.push_back(h.Entry());
        rows.push_back({'x', QStringLiteral("\u2022 Dateiname"), QString::fromLatin1(fileName)});
        return rows;
    }

    static QTableWidget* View(QDialog& dlg) { return dlg.findChild<QTableWidget*>("meaView"); }

    BoardRoot root;
};

// Acts once on the modal dialog that match picks when it is on top.
void WhenOnTop(std::function<bool(QDialog&)> match, std::function<void(QDialog&)> act)
{
    QTimer::singleShot(1, [match, act] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dlg && match(*dlg))
            act(*dlg);
        else
            WhenOnTop(match, act);
    });
}

// Removes the line of key from the file's text.
void RemoveLine(std::string& text, const char* key)
{
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    text.erase(at, text.find('\n', at) + 1 - at);
}

TEST(DlgViewMeaRulesTest, ColumnsAreHeldWithinTheirBounds)
{
    struct Case
    {
        int nameText, valueText;
        int name, value, minWidth;
    } cases[] = {
        {0, 0, 70, 170, 310},       {69, 169, 70, 170, 310},   {70, 170, 70, 170, 310},
        {120, 260, 120, 260, 450},  {250, 350, 250, 350, 670}, {251, 351, 250, 350, 670},
        {2000, 100, 250, 170, 490}, {10, 5000, 70, 350, 490},  {5000, 5000, 250, 350, 670},
    };
    for (const Case& c : cases) {
        const ViewColumns got = ViewColumnWidths(c.nameText, c.valueText);
        EXPECT_EQ(got.name, c.name) << c.nameText << " " << c.valueText;
        EXPECT_EQ(got.value, c.value) << c.nameText << " " << c.valueText;
        EXPECT_EQ(got.minWidth, c.minWidth) << c.nameText << " " << c.valueText;
    }
}

TEST_F(DlgViewMeaTest, RowsHeadingsAndTheColourOfTheVerdict)
{
    struct Case
    {
        const char* what;
        Mea::Result result;
        // Removes the signature: the file counts as modified.
        bool modified;
        QColor colour; // invalid: no colour
        const char* resultText;
    } cases[] = {
        {"passed", Mea::PASSED, false, Green, "Bestanden"},
        {"failed", Mea::FAILED, false, Red, "Nicht bestanden"},
        {"no result", Mea::NO_RESULT, false, QColor(), "n.v."},
        {"modified, failed", Mea::FAILED, true, Red, "Nicht bestanden"},
        {"modified, passed", Mea::PASSED, true, Green, "Bestanden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mea mea = SampleMea(2);
        mea.result = c.result;
        const char* file = "D150601T101400A.mea";
        MeaHeader header = Stored(mea, file, [&](std::string& t) {
            if (c.modified)
                RemoveLine(t, "A-Signature");
        });
        EXPECT_EQ(header.GetStatus(), c.modified ? MeaHeader::MODIFIED : MeaHeader::ACCEPTED);

        DlgViewMea dlg(&header);
        QTableWidget* view = View(dlg);
        const std::vector<Mea::Item> rows = Expected(mea, file);
        ASSERT_EQ(view->rowCount(), int(rows.size()));
        int resultRows = 0;
        for (int row = 0; row < view->rowCount(); ++row) {
            const Mea::Item& line = rows[size_t(row)];
            QTableWidgetItem* name = view->item(row, 0);
            QTableWidgetItem* value = view->item(row, 1);
            ASSERT_TRUE(name && value) << row;
            EXPECT_EQ(name->text(), line.name) << row;
            EXPECT_EQ(value->text(), line.value) << row;
            const bool heading = line.type == '-';
            EXPECT_EQ(name->font().bold(), heading) << row;
            EXPECT_EQ(value->font().bold(), heading) << row;
            if (heading) {
                // Set off from the rows and legible over the table's own
                // light background.
                for (QTableWidgetItem* item : {name, value}) {
                    const QColor shown = Over(item->background().color(), TableBackground);
                    EXPECT_GE(Contrast(item->foreground().color(), shown), 4.5) << row;
                    EXPECT_GE(Contrast(shown, TableBackground), 3.0) << row;
                }
            } else if (line.type == '*') {
                ++resultRows;
                EXPECT_EQ(value->text(), QString::fromUtf8(c.resultText));
                for (QTableWidgetItem* item : {name, value}) {
                    if (c.colour.isValid())
                        EXPECT_EQ(item->background().color(), c.colour);
                    else
                        EXPECT_EQ(item->background().style(), Qt::NoBrush);
                }
            } else {
                EXPECT_EQ(name->background().style(), Qt::NoBrush) << row;
                EXPECT_EQ(value->background().style(), Qt::NoBrush) << row;
            }
        }
        EXPECT_EQ(resultRows, 1);
        // The measurement's own values, not those of an empty record.
        EXPECT_FALSE(view->findItems(mea.name, Qt::MatchExactly).isEmpty());
        EXPECT_EQ(view->item(view->rowCount() - 1, 0)->text(), QStringLiteral("\u2022 Dateiname"));
    }
}

TEST_F(DlgViewMeaTest, AForeignFileShowsAnEmptyRecordAndItsName)
{
    const char* file = "D150601T101500A.mea";
    Stored(SampleMea(1), file, [](std::string& t) {
        const size_t at = t.find(CFG::MeaEntryIdent);
        t.replace(at, 1, "X");
    });
    MeaHeader header;
    header.Setup(file);
    EXPECT_EQ(header.GetStatus(), MeaHeader::REJECTED);

    DlgViewMea dlg(&header);
    QTableWidget* view = View(dlg);
    const std::vector<Mea::Item> rows = Expected(Mea(), file);
    ASSERT_EQ(view->rowCount(), int(rows.size()));
    for (int row = 0; row < view->rowCount(); ++row) {
        EXPECT_EQ(view->item(row, 0)->text(), rows[size_t(row)].name) << row;
        EXPECT_EQ(view->item(row, 1)->text(), rows[size_t(row)].value) << row;
        // An empty record has no result: its row has no colour.
        if (rows[size_t(row)].type == '*') {
            EXPECT_EQ(view->item(row, 1)->background().style(), Qt::NoBrush) << row;
        }
    }
}

TEST_F(DlgViewMeaTest, ColumnWidthsAndTheWidthOfTheDialog)
{
    struct Case
    {
        const char* what;
        QString name;
        bool clamped; // the value column held at its 350 pixels
    } cases[] = {
        {"short name", QStringLiteral("M"), false},
        {"very long name", QString(200, QLatin1Char('W')), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mea mea = SampleMea(1);
        mea.name = c.name;
        MeaHeader header = Stored(mea, "D150601T101300A.mea");
        DlgViewMea dlg(&header);
        QTableWidget* view = View(dlg);
        const int name = view->columnWidth(0);
        EXPECT_GE(name, 70);
        EXPECT_LE(name, 250);
        if (c.clamped) {
            EXPECT_EQ(dlg.minimumWidth(), name + 350 + 70);
            EXPECT_GE(dlg.width(), dlg.minimumWidth());
        } else {
            // Never narrower than the form.
            EXPECT_GE(dlg.minimumWidth(), 400);
            EXPECT_LT(dlg.minimumWidth(), name + 350 + 70);
            EXPECT_EQ(dlg.width(), dlg.minimumWidth());
        }
        EXPECT_LE(dlg.width(), 670);
        EXPECT_EQ(dlg.height(), 417);
        // The value column takes the rest.
        EXPECT_TRUE(view->horizontalHeader()->stretchLastSection());
    }
}

TEST_F(DlgViewMeaTest, ClosesItselfTenMinutesAfterItOpenedWhateverTheOperatorDoes)
{
    SetDlgSecond(1000);
    MeaHeader header = Stored(SampleMea(1), "D150601T101300A.mea");
    bool active = false, stillOpen = true, exportStillOpen = false, asked = false;
    int interval = 0, before = 0, after = 0;
    WhenOpen([&](QDialog& dlg) {
        auto* timer = dlg.findChild<QTimer*>("closeTimer");
        ASSERT_NE(timer, nullptr);
        active = timer->isActive();
        interval = timer->interval();
        before = timer->remainingTime();
        // An export declined in the format choice: no transfer, and the
        // close keeps its time.
        WhenOpen([&](QDialog& choice) {
            for (QLabel* label : choice.findChildren<QLabel*>())
                asked = asked || label->text() == QStringLiteral("Diese Messung übertragen?");
            choice.reject();
        });
        dlg.findChild<QToolButton*>("exportThis")->click();
        exportStillOpen = dlg.isVisible();
        after = timer->remainingTime();
        EXPECT_TRUE(timer->isActive());
        QMetaObject::invokeMethod(timer, "timeout");
        stillOpen = dlg.isVisible();
        if (stillOpen)
            dlg.close();
    });
    DlgViewMea::Show(&header);
    EXPECT_TRUE(active);
    EXPECT_EQ(interval, 600000);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(exportStillOpen);
    EXPECT_LE(after, before);
    EXPECT_FALSE(stillOpen);
    // The stick was never touched.
    EXPECT_TRUE(root.PlatformRecord().empty());
}

TEST_F(DlgViewMeaTest, ExportTakesTheViewedFileEvenWhenTheListIsRenewedMeanwhile)
{
    // The main window may renew its list while the viewer is open (a
    // measurement of a series stored meanwhile): the entry the viewer was
    // opened with is gone, the export still transfers the viewed file.
    // Whole seconds: the format choice and the stick prompt wait for the
    // operator's hand, not for their time-outs.
    SetDlgSecond(1000);
    auto header = std::make_unique<MeaHeader>(Stored(SampleMea(1), "D150601T101300A.mea"));
    bool prompted = false, stillOpen = false;
    WhenOpen([&](QDialog& viewer) {
        header.reset();
        WhenOnTop([&](QDialog& dlg) { return &dlg != &viewer; }, [](QDialog& choice) { choice.accept(); });
        WhenOnTop([](QDialog& dlg) { return dlg.objectName() == QLatin1String("DlgPlugUsbDev"); },
                  [&](QDialog& prompt) {
                      prompted = true;
                      Click(prompt, "buttonCancel");
                  });
        viewer.findChild<QToolButton*>("exportThis")->click();
        stillOpen = viewer.isVisible();
        Click(viewer, "buttonClose");
    });
    DlgViewMea::Show(header.get());
    EXPECT_TRUE(prompted);
    EXPECT_TRUE(stillOpen);
    // Cancelled at the prompt: nothing was mounted.
    for (const std::string& line : root.PlatformRecord())
        EXPECT_EQ(line.find("mount"), std::string::npos) << line;
}

TEST_F(DlgViewMeaTest, CloseButtonClosesAndANullEntryShowsNothing)
{
    MeaHeader header = Stored(SampleMea(1), "D150601T101300A.mea");
    bool frameless = false;
    WhenOpen([&](QDialog& dlg) {
        frameless = dlg.windowFlags().testFlag(Qt::FramelessWindowHint);
        Click(dlg, "buttonClose");
    });
    DlgViewMea::Show(&header);
    EXPECT_TRUE(frameless);
#if !PRODUCT_ORVANE
    // Pellix and Tavrin show the whole viewer in their own font family.
    DlgViewMea dlg(&header);
    EXPECT_EQ(dlg.font().family(), QString::fromLatin1(CFG::FontFamily));
#endif

    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    DlgViewMea::Show(nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
}

} // namespace
