#include "worksheets/ui/worksheetform.h"

#include "ui/icons.h"
#include "diagnostics/trace.h"
#include "diagnostics/ui/helpcommands.h"
#include "page/pageelement.h"
#include "page/ui/pagewidget.h"
#include "page/worksheetsetup.h"
#include "settings/globals.h"
#include "settings/worksheetenvironment.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilemapping.h"
#include "worksheets/worksheettypes.h"
#include "worksheets/ui/numbereditor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr ToolbarButtonEntry ToolbarButtons[] = {
    {"Generate", "Generate  F5", "view-refresh", "generate"},
    {"Answers", "Answers  F6", "", "answers"},
    {"ClearAnswers", "Clear Answers  F7", "", "clear-answers"},
    {"Help", "Help for this Worksheet  F8", "help-contents", "help"},
};

// The panel's controls, in points.
constexpr double PanelLeft = -0.75;
constexpr double PanelWidth = 146.25;
constexpr double PageLeft = 145.5;
constexpr double TabsTop = 29.25;
constexpr double TabsWidth = 145.75;

}  // namespace

WorksheetForm* ActiveWorksheetForm = nullptr;

WorksheetForm::WorksheetForm(std::unique_ptr<WorksheetDocument> document, QWidget* parent)
    : QWidget(parent)
    , WS(document->WS)
    , mDocument(std::move(document))
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildFrame();
    mDocument->PageSetUp = [this] { fitToPage(); };
}

QString WorksheetForm::helpTopic() const
{
    const WorksheetTypeInfo* type = WorksheetTypes::ForKey(typeKey());
    return type ? type->helpTopic : QString();
}

WorksheetForm::~WorksheetForm()
{
    if (ActiveWorksheetForm == this)
        ActiveWorksheetForm = nullptr;
}

double WorksheetForm::pixelsPerPoint() const
{
    return logicalDpiY() / 72.0;
}

void WorksheetForm::buildFrame()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    outer->addWidget(m_scroll);
    m_content = new QWidget;
    m_scroll->setWidget(m_content);

    picControlPanel = new QWidget(m_content);
    picControlPanel->setObjectName(QStringLiteral("picControlPanel"));
    picControlPanel->setFocusPolicy(Qt::StrongFocus);

    tbWorksheet = new QToolBar(picControlPanel);
    tbWorksheet->setObjectName(QStringLiteral("tbWorksheet"));
    tbWorksheet->setIconSize(QSize(18, 18));
    for (const ToolbarButtonEntry& entry : ToolbarButtons) {
        const QString key = QLatin1String(entry.key);
        QAction* button = AddToolbarButton(tbWorksheet, QStringLiteral("tbWorksheet_"), entry);
        connect(button, &QAction::triggered, this, [this, key] { tbWorksheet_ButtonClick(key); });
    }

    tabControls = new QTabWidget(picControlPanel);
    tabControls->setObjectName(QStringLiteral("tabControls"));
    const char* captions[] = {"Settings", "Options"};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("fraTab"));
        frame->setProperty("index", i);
        fraTab.append(frame);
        tabControls->addTab(frame, tr(captions[i]));
    }
    // Controls on a tab that is not shown must not take the focus.
    connect(tabControls, &QTabWidget::currentChanged, this, [this](int current) {
        for (int i = 0; i < fraTab.size(); ++i)
            fraTab[i]->setEnabled(i == current);
    });
    fraTab[1]->setEnabled(false);

    m_pageWidget = new PageWidget(&page(), m_content);
    m_pageWidget->setObjectName(QStringLiteral("picWorksheet"));
    m_pageWidget->setFocusPolicy(Qt::ClickFocus);
    m_pageWidget->installEventFilter(this);
    picChange = new NumberEditor(m_pageWidget);
    connect(picChange, &NumberEditor::numberChanged, this, [this](PageElement* label) { numberEdited(label); });

    // The function keys act on this window wherever its focus is.
    const std::pair<Qt::Key, std::function<void()>> keys[] = {
        {Qt::Key_F5, [this] { setPageVisible(false); Generate(); setPageVisible(true); }},
        {Qt::Key_F6, [this] { Answers(); }},
        {Qt::Key_F7, [this] { ClearAnswers(); }},
        {Qt::Key_F8, [this] { tbWorksheet_ButtonClick(QStringLiteral("Help")); }},
    };
    for (const auto& [key, action] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [action = action] { action(); });
    }
}

void WorksheetForm::placeFrame()
{
    const double k = pixelsPerPoint();
    const PaperSize paper = PaperForCode(WS.Page().intPaperSize);
    const auto px = [k](double points) { return int(std::lround(points * k)); };
    picControlPanel->setGeometry(px(PanelLeft), 0, px(PanelWidth), px(paper.height));
    tbWorksheet->setGeometry(px(48), px(1.5), px(93.75), px(25.5));
    tabControls->setGeometry(px(-0.75 - PanelLeft), px(TabsTop), px(TabsWidth), px(WS.Page().sngPaperHeight - TabsTop));
    m_pageWidget->move(px(PageLeft), 0);
    m_pageWidget->resize(m_pageWidget->sizeHint());
    // The client area: panel and the paper's width of the page.
    m_content->resize(px(PageLeft + paper.width + 4.5), std::max(px(paper.height), m_pageWidget->height()));
    placeTypeControls();
}

void WorksheetForm::fitToPage()
{
    placeFrame();
    // The window itself: its own size, and the top-left corner when new
    // windows are not to be cascaded.
    const QSize wanted = m_content->size() + QSize(2, 2);
    resize(wanted);
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The title bar and frame of the child window come on top.
        const QMargins frame = window->contentsMargins();
        QSize outer = wanted + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        if (QWidget* area = window->parentWidget())
            outer = outer.boundedTo(area->size());
        window->resize(outer);
        if (!AppSettings.Options.Cascade)
            window->move(0, 0);
    }
    picChange->close();
}

void WorksheetForm::traceStep(const char* procedure, int step) const
{
    if (writesTrace())
        Trace(QStringLiteral("%1 %2").arg(QLatin1String(procedure)).arg(step));
}

void WorksheetForm::Load()
{
    traceStep("FormLoad", 1);
    IsLoading = true;
    WS.General().strWSName = typeKey();
    if (OpeningFromFile) {
        LoadWorksheetFromFile();
    } else {
        traceStep("FormLoad", 2);
        LoadWorksheet();
    }
}

void WorksheetForm::prepareDocument()
{
    // The preferences may have changed since the last step.
    mDocument->setEnvironment(EnvironmentFromSettings(AppSettings));
    readOptions();
}

void WorksheetForm::LoadWorksheet()
{
    fillPanelLists();
    prepareDocument();
    mDocument->LoadNew();
    showOptions();
}

void WorksheetForm::LoadWorksheetFromFile()
{
    fillPanelLists();
    mDocument->setEnvironment(EnvironmentFromSettings(AppSettings));
    LoadDocumentFromRecord(*mDocument, CurrentFileRecord);
    showOptions();
}

void WorksheetForm::Generate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    prepareDocument();
    mDocument->Generate();
    showOptions();
    QApplication::restoreOverrideCursor();
}

void WorksheetForm::FinalLayout()
{
    prepareDocument();
    mDocument->FinalLayout();
    showOptions();
}

void WorksheetForm::AdjustLayout()
{
    prepareDocument();
    mDocument->AdjustLayout();
    showOptions();
}

void WorksheetForm::ReloadWorksheet()
{
    prepareDocument();
    mDocument->Reload();
    showOptions();
}

void WorksheetForm::Answers()
{
    mDocument->Answers();
}

void WorksheetForm::ClearAnswers()
{
    picChange->close();
    mDocument->ClearAnswers();
}

void WorksheetForm::ApplyFontSettings()
{
    prepareDocument();
    mDocument->ApplyFontSettings();
}

void WorksheetForm::ApplyFontColors()
{
    prepareDocument();
    mDocument->ApplyFontColors();
}

void WorksheetForm::ApplyLineSettings()
{
    mDocument->ApplyLineSettings();
}

QWidget* WorksheetForm::picWorksheet()
{
    return m_pageWidget;
}

void WorksheetForm::setPageVisible(bool visible)
{
    page().SetSurfaceVisible(visible);
}

void WorksheetForm::tbWorksheet_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Generate")) {
        QApplication::processEvents();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Generate();
        QApplication::restoreOverrideCursor();
    } else if (key == QLatin1String("Answers")) {
        Answers();
    } else if (key == QLatin1String("ClearAnswers")) {
        ClearAnswers();
    } else if (key == QLatin1String("Help")) {
        ShowWindowHelp(helpTopic());
    }
}

void WorksheetForm::Activated()
{
    traceStep("FormActivate", 1);
    traceStep("FormActivate", 2);
    IsLoading = false;
    if (!picControlPanel->isAncestorOf(focusWidget()))
        picControlPanel->setFocus();
    traceStep("FormActivate", 3);
}

bool WorksheetForm::pageElementClicked(PageElement* element)
{
    if (mDocument->IsEditableNumber(*element)) {
        numberLabelClicked(element);
        return true;
    }
    return mDocument->ElementClicked(*element);
}

void WorksheetForm::numberLabelClicked(PageElement* label)
{
    picChange->BeginNumberEdit(label, 3);
}

void WorksheetForm::numberEdited(PageElement* label)
{
    mDocument->NumberChanged(*label);
    FinalLayout();
}

bool WorksheetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageWidget && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF point = m_pageWidget->toPage(mouse->position());
        for (PageElement* element : page().Elements()) {
            if (element->Rect().contains(point) && pageElementClicked(element))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WorksheetForm::closeEvent(QCloseEvent* event)
{
    // The branch keeps what the page showed, a drawn riddle or date included.
    mDocument->SaveSettings();
    emit worksheetClosed(this);
    QWidget::closeEvent(event);
    // The style keeps the faces of this window's buttons, drawn for their
    // own palettes, in the pixmap cache; nothing will draw them again.
    // The open windows' faces are drawn anew at their next paint.
    QPixmapCache::clear();
}
