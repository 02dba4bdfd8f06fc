#include "worksheets/questionstops.h"
#include "worksheets/readingorder.h"
#include "worksheets/ui/worksheetform.h"

#include "ui/icons.h"
#include "diagnostics/dialogs.h"
#include "diagnostics/trace.h"
#include "diagnostics/ui/helpcommands.h"
#include "page/pageelement.h"
#include "page/pagezoom.h"
#include "page/ui/pageview.h"
#include "page/ui/pagewidget.h"
#include "settings/fontsizes.h"
#include "page/worksheetsetup.h"
#include "presets/ui/presetbar.h"
#include "settings/globals.h"
#include "settings/worksheetenvironment.h"
#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "worksheets/worksheettypes.h"
#include "worksheets/ui/numberbox.h"
#include "worksheets/ui/numbereditor.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr ToolbarButtonEntry ToolbarButtons[] = {
    {"Generate", QT_TRANSLATE_NOOP("Toolbar", "Generate  F5"), "view-refresh", "generate"},
    {"Answers", QT_TRANSLATE_NOOP("Toolbar", "Answers  F6"), "", "answers"},
    {"ClearAnswers", QT_TRANSLATE_NOOP("Toolbar", "Clear Answers  F7"), "", "clear-answers"},
    {"Help", QT_TRANSLATE_NOOP("Toolbar", "Help for this Worksheet  F8"), "help-contents", "help"},
};

// The panel's controls, in points.
constexpr double PanelLeft = -0.75;
constexpr double PanelWidth = 146.25;
constexpr double PageLeft = 145.5;
constexpr double TabsTop = 29.25;
constexpr double TabsWidth = 145.75;

// A control of this window that Tab stops at; not a popup of one.
bool TakesTab(const QWidget* widget, const QWidget* window)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->window() == window;
}

// Tab moves as the window reads: the panel's controls above its tabs, top
// to bottom and left to right, the tabs and the controls on them, then
// what stands above the page, then the page. The type's controls come
// after the frame, so creation order alone would put them after the page.
void OrderTabs(QWidget* panel, QTabWidget* tabs, QWidget* topBar, QWidget* page)
{
    const QWidget* window = page->window();
    QList<QWidget*> outside;
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (TakesTab(w, window) && w != tabs && !tabs->isAncestorOf(w))
            outside << w;
    std::stable_sort(outside.begin(), outside.end(), [panel](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(panel, QPoint()), pb = b->mapTo(panel, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QList<QWidget*> order{panel};
    order << outside;
    QTabBar* bar = tabs->findChild<QTabBar*>();
    if (bar)
        order << bar;
    for (QWidget* w : tabs->findChildren<QWidget*>())
        if (TakesTab(w, window) && w != bar && !(bar && bar->isAncestorOf(w)))
            order << w;
    for (QWidget* w : topBar->findChildren<QWidget*>())
        if (TakesTab(w, window))
            order << w;
    order << page;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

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
    mDocument->OptionsChanged = [this] {
        showOptions();
        chkLargePrint->setChecked(mDocument->LargePrint());
    };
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
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The panel keeps its size and scrolls in a short window; the page
    // takes the rest of the window.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);   // the panel inside takes it
    m_scroll->verticalScrollBar()->setAccessibleName(tr("Options panel, up and down"));
    outer->addWidget(m_scroll);
    m_content = new QWidget;
    m_scroll->setWidget(m_content);

    auto* pageColumn = new QVBoxLayout;
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);
    outer->addLayout(pageColumn, 1);

    picControlPanel = new QWidget(m_content);
    picControlPanel->setObjectName(QStringLiteral("picControlPanel"));
    picControlPanel->setFocusPolicy(Qt::StrongFocus);
    picControlPanel->setAccessibleName(tr("Options panel"));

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
    tabControls->setAccessibleName(tr("Settings and options"));
    const char* captions[] = {QT_TR_NOOP("Settings"), QT_TR_NOOP("Options")};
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

    pageColumn->addWidget(buildTopBar());
    m_pageView = new PageView(&page(), this);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    pageColumn->addWidget(m_pageView, 1);
    m_pageWidget = m_pageView->pageWidget();
    m_pageWidget->setReading([this] { return ReadingOrder(document()); });
    m_pageView->setAccessibleName(tr("Worksheet page"));
    m_pageWidget->setObjectName(QStringLiteral("picWorksheet"));
    // Tab reaches the page; arrow keys then move across its questions.
    m_pageWidget->setFocusPolicy(Qt::StrongFocus);
    m_pageWidget->setFocusStops([this] {
        m_questionStops = document().FocusStops();
        std::vector<PageFocusStop> stops;
        for (const QuestionStop& stop : m_questionStops)
            stops.push_back({stop.Box, stop.Line, stop.Detail, stop.Text, stop.Row, stop.Column});
        return stops;
    });
    connect(m_pageWidget, &PageWidget::focusStopActivated, this, &WorksheetForm::focusStopActivated);
    connect(m_pageWidget, &PageWidget::pagePressed, this, &WorksheetForm::pagePressed);
    picChange = new NumberEditor(m_pageWidget);
    connect(picChange, &NumberEditor::numberChanged, this, [this](PageElement* label) { numberEdited(label); });

    connect(m_pageView, &PageView::zoomChanged, this, [this](const PageZoom& zoom) {
        SavePageZoom(typeKey(), zoom);
        showZoom();
    });
    const std::pair<QKeySequence, std::function<void()>> zoomKeys[] = {
        {QKeySequence(QKeySequence::ZoomIn), [this] { m_pageView->zoomIn(); }},
        {QKeySequence(QStringLiteral("Ctrl+=")), [this] { m_pageView->zoomIn(); }},
        {QKeySequence(QKeySequence::ZoomOut), [this] { m_pageView->zoomOut(); }},
        {QKeySequence(QStringLiteral("Ctrl+0")), [this] { m_pageView->setZoom(PageZoom::FitPage()); }},
    };
    for (const auto& [keys, action] : zoomKeys) {
        auto* shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [action = action] { action(); });
    }

    // Many changes come at once; the fit is checked when they are done.
    m_fitTimer.setSingleShot(true);
    m_fitTimer.setInterval(0);
    connect(&m_fitTimer, &QTimer::timeout, this, &WorksheetForm::checkFit);
    connect(&m_fitTimer, &QTimer::timeout, this, &WorksheetForm::showUnsavedMark);
    // A layout changes the page thousands of times: the timer is started
    // once, not started again for each.
    connect(&page(), &PageModel::changed, this, [this] {
        ++m_pageChanges;
        if (!m_fitTimer.isActive())
            m_fitTimer.start();
    });
}

QWidget* WorksheetForm::buildTopBar()
{
    auto* bar = new QWidget(this);
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    column->addLayout(row);
    row->addWidget(new PresetBar(*this, bar), 0, Qt::AlignTop);

    // One choice for every type: the document knows what it changes.
    chkLargePrint = new QCheckBox(tr("Large print"), bar);
    chkLargePrint->setObjectName(QStringLiteral("chkLargePrint"));
    chkLargePrint->setToolTip(tr("Larger questions, fewer of them a row, with wider room for the answers"));
    connect(chkLargePrint, &QCheckBox::clicked, this, [this](bool ticked) {
        mDocument->SetLargePrint(ticked);
        emit fontSizeShown(PageSizeToDisplaySize(WS.Font().sngSize));
    });
    row->addWidget(chkLargePrint, 0, Qt::AlignVCenter);

    fraFitNotice = new QFrame(bar);
    fraFitNotice->setObjectName(QStringLiteral("fraFitNotice"));
    fraFitNotice->setFrameShape(QFrame::StyledPanel);
    fraFitNotice->setAutoFillBackground(true);
    QPalette notice = fraFitNotice->palette();
    notice.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xce));
    notice.setColor(QPalette::WindowText, Qt::black);
    fraFitNotice->setPalette(notice);
    auto* noticeRow = new QHBoxLayout(fraFitNotice);
    noticeRow->setContentsMargins(6, 0, 2, 0);
    lblFitNotice = new QLabel(fraFitNotice);
    lblFitNotice->setObjectName(QStringLiteral("lblFitNotice"));
    lblFitNotice->setWordWrap(true);
    cmdFitSize = new QPushButton(fraFitNotice);
    cmdFitSize->setObjectName(QStringLiteral("cmdFitSize"));
    cmdFitSize->setFocusPolicy(Qt::TabFocus);
    noticeRow->addWidget(lblFitNotice, 1);
    noticeRow->addWidget(cmdFitSize);
    connect(cmdFitSize, &QPushButton::clicked, this, [this] {
        if (!m_fitSize.isEmpty())
            emit fontSizeRequested(m_fitSize);
    });
    fraFitNotice->hide();
    // On a line of its own under the choices: beside them a narrow window
    // left it a few letters wide, and German needs twice the room.
    column->addWidget(fraFitNotice);
    row->addStretch();

    cboZoom = new QComboBox(bar);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->setToolTip(tr("Zoom (Ctrl+wheel, Ctrl+plus, Ctrl+minus, Ctrl+0)"));
    cboZoom->setFocusPolicy(Qt::TabFocus);
    // Each entry shows the zoom in the language shown and keeps its stored text.
    const auto addZoom = [this](const PageZoom& zoom) { cboZoom->addItem(zoom.DisplayText(), zoom.Text()); };
    addZoom(PageZoom::FitPage());
    addZoom(PageZoom::FitWidth());
    for (int percent : ZoomSteps)
        addZoom(PageZoom::At(percent));
    connect(cboZoom, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_pageView->setZoom(PageZoom::FromText(cboZoom->itemData(index).toString()));
    });
    row->addWidget(cboZoom, 0, Qt::AlignTop);
    return bar;
}

void WorksheetForm::showZoom()
{
    const PageZoom zoom = m_pageView->zoom();
    const QSignalBlocker block(cboZoom);
    int index = cboZoom->findData(zoom.Text());
    if (index < 0) {
        cboZoom->addItem(zoom.DisplayText(), zoom.Text());
        index = cboZoom->count() - 1;
    }
    cboZoom->setCurrentIndex(index);
}

void WorksheetForm::checkFit()
{
    const QuestionFit fit = mDocument->Fit();
    if (fit.Fits) {
        m_fitSize.clear();
        // Large print may have made fewer questions to fit: the teacher
        // is told how many.
        const QString fewer = mDocument->LargePrintNotice();
        lblFitNotice->setText(fewer);
        cmdFitSize->hide();
        fraFitNotice->setVisible(!fewer.isEmpty());
        return;
    }
    m_fitSize = mDocument->LargestFittingSize();
    // The trials changed the page and came back; nothing is left to check.
    m_fitTimer.stop();
    lblFitNotice->setText(FitNotice(fit, PageSizeToDisplaySize(WS.Font().sngSize), m_fitSize));
    cmdFitSize->setText(tr("Use size %1").arg(m_fitSize));
    cmdFitSize->setVisible(!m_fitSize.isEmpty());
    fraFitNotice->show();
}

void WorksheetForm::placeFrame()
{
    const double k = pixelsPerPoint();
    const PaperSize paper = PaperForCode(WS.Page().intPaperSize);
    const auto px = [k](double points) { return int(std::lround(points * k)); };
    picControlPanel->setGeometry(px(PanelLeft), 0, px(PanelWidth), px(paper.height));
    tbWorksheet->setGeometry(px(48), px(1.5), px(93.75), px(25.5));
    tabControls->setGeometry(px(-0.75 - PanelLeft), px(TabsTop), px(TabsWidth), px(WS.Page().sngPaperHeight - TabsTop));
    // A hidden tab widget places its pages only once it is shown; its page
    // stack, given a size now, is not first sized to fit every page (the
    // Options page measured while nobody sees it).
    if (!tabControls->isVisible())
        if (auto* pages = tabControls->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
            pages->resize(tabControls->size());
    m_content->resize(px(PageLeft), px(paper.height));
    m_scroll->setFixedWidth(m_content->width() +
                            m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll));
    placeTypeControls();
}

void WorksheetForm::fitToPage()
{
    placeFrame();
    // The window itself: as tall as the panel, the whole page beside it;
    // a larger window shows the page larger.
    const double k = pixelsPerPoint();
    const int pageHeight = m_content->height() - cboZoom->sizeHint().height() - 4;
    const double pageZoom = page().SurfaceHeight() > 0 ? (pageHeight - 16) / (page().SurfaceHeight() * k) : 1.0;
    const int pageWidth = int(std::lround(page().SurfaceWidth() * k * pageZoom)) + 16;
    // Wide enough for the choices above the page too, in every language.
    const int barWidth = cboZoom->parentWidget()->minimumSizeHint().width();
    const QSize wanted(m_scroll->width() + std::max(pageWidth, barWidth), m_content->height());
    resize(wanted);
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The title bar and frame of the child window come on top.
        const QMargins frame = window->contentsMargins();
        QSize outer = wanted + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        if (QWidget* area = window->parentWidget())
            outer = outer.boundedTo(area->size());
        if (!window->isMaximized())
            window->resize(outer);
        if (!AppSettings.Options.Cascade && !window->isMaximized())
            window->move(0, 0);
    }
    picChange->close();
}

void WorksheetForm::traceStep(const char* procedure, int step) const
{
    if (writesTrace())
        Trace(QStringLiteral("%1 %2").arg(QLatin1String(procedure)).arg(step));
}

void WorksheetForm::Load(const WorksheetFileRecord* record)
{
    {
        const QSignalBlocker quiet(m_pageView);
        m_pageView->setZoom(ReadPageZoom(typeKey()));
    }
    showZoom();
    connectNumberBoxes();
    OrderTabs(picControlPanel, tabControls, cboZoom->parentWidget(), m_pageWidget);
    traceStep("FormLoad", 1);
    IsLoading = true;
    WS.General().strWSName = typeKey();
    // A load changes the page thousands of times before anything shows
    // it: the page reports them as one change, at the end.
    setPageVisible(false);
    if (record) {
        LoadWorksheetFromFile(*record);
    } else {
        traceStep("FormLoad", 2);
        LoadWorksheet();
    }
    setPageVisible(true);
}

void WorksheetForm::usePreferences()
{
    // The preferences may have changed since the last step.
    mDocument->setEnvironment(EnvironmentFromSettings(AppSettings));
}

void WorksheetForm::LoadWorksheet()
{
    fillPanelLists();
    usePreferences();
    mDocument->LoadNew();
}

void WorksheetForm::LoadWorksheetFromFile(const WorksheetFileRecord& record)
{
    fillPanelLists();
    usePreferences();
    LoadDocumentFromRecord(*mDocument, record);
}

void WorksheetForm::connectNumberBoxes()
{
    // The boxes are the type's, made after this frame; Load comes once
    // they all exist. A box marked already applies itself, or is connected.
    for (NumberBox* box : findChildren<NumberBox*>()) {
        if (box->property("appliesOnEnter").isValid())
            continue;
        box->setProperty("appliesOnEnter", true);
        connect(box, &NumberBox::enterPressed, this, [this] { FunctionKey(Qt::Key_F5); });
    }
}

bool WorksheetForm::numberBoxesHoldNumbers()
{
    NumberBox* box = FirstBoxWithoutNumber(this);
    if (!box)
        return true;
    // Bring the box into view on its tab, then say what it lacks.
    for (QWidget* w = box; w && w != this; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(w);
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);   // over the hourglass of Generate
    ShowMessage(BoxWithoutNumberMessage(box->fieldName()), MsgIcon::Information, MsgButtons::Ok);
    QApplication::restoreOverrideCursor();
    box->setFocus();
    box->selectAll();
    return false;
}

QString BoxWithoutNumberMessage(const QString& fieldName)
{
    return QCoreApplication::translate("WorksheetForm", "The box \"%1\" holds no number. Type a number in it, then try again.").arg(fieldName);
}

void WorksheetForm::Generate()
{
    if (!numberBoxesHoldNumbers())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    usePreferences();
    mDocument->Generate();
    QApplication::restoreOverrideCursor();
}

void WorksheetForm::FinalLayout()
{
    usePreferences();
    mDocument->FinalLayout();
}

void WorksheetForm::AdjustLayout()
{
    usePreferences();
    mDocument->AdjustLayout();
}

void WorksheetForm::ReloadWorksheet()
{
    usePreferences();
    mDocument->Reload();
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
    usePreferences();
    mDocument->ApplyFontSettings();
}

void WorksheetForm::ApplyFontColors()
{
    usePreferences();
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

bool WorksheetForm::FunctionKey(int key)
{
    switch (key) {
    case Qt::Key_F5:
        setPageVisible(false);
        Generate();
        setPageVisible(true);
        return true;
    case Qt::Key_F6:
        Answers();
        return true;
    case Qt::Key_F7:
        ClearAnswers();
        return true;
    case Qt::Key_F8:
        tbWorksheet_ButtonClick(QStringLiteral("Help"));
        return true;
    default:
        return false;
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

void WorksheetForm::focusStopActivated(int index)
{
    // Enter on a number does what a click on it does.
    if (index >= 0 && size_t(index) < m_questionStops.size())
        if (PageElement* number = m_questionStops[size_t(index)].Number)
            pageElementClicked(number);
}

void WorksheetForm::pagePressed(const QPointF& pagePoint, Qt::MouseButton button)
{
    Q_UNUSED(button);
    // A click outside the open number editor leaves its number unchanged.
    picChange->close();
    // Front to back among what is shown; then the page's invisible boxes,
    // so that a table's square takes a click anywhere inside it.
    const std::vector<PageElement*> shown = m_pageWidget->elementsAt(pagePoint);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (pageElementClicked(*it))
            return;
    }
    for (PageElement* element : page().Elements()) {
        if (!element->Visible && element->Rect().contains(pagePoint) && pageElementClicked(element))
            return;
    }
}

std::function<bool(WorksheetForm*)> WorksheetForm::SaveHandler;

void WorksheetForm::setCaption(const QString& caption)
{
    m_caption = caption;
    // The desktop's mark of unsaved changes goes where "[*]" stands.
    QString title = caption;
    title.replace(QLatin1String("[*]"), QLatin1String("[[*]]"));
    setWindowTitle(title + QStringLiteral("[*]"));
}

bool WorksheetForm::hasUnsavedChanges() const
{
    // The file's bytes are the worksheet as the teacher would get it back;
    // comparing them notices every kind of change without each command
    // having to report one.
    if (!m_savedRecord)
        return true;
    if (m_savedBytes.isEmpty())
        m_savedBytes = EncodeWorksheetRecord(*m_savedRecord);
    return WorksheetFileBytes(*mDocument) != m_savedBytes;
}

void WorksheetForm::markSaved()
{
    // The record is a fraction of the encoding's cost, and a new window
    // needs no bytes until something asks whether it changed.
    m_savedRecord = std::make_unique<WorksheetFileRecord>(RecordOfDocument(*mDocument));
    m_savedBytes.clear();
    m_pageChangesAtSave = m_pageChanges;
    m_closeConfirmed = false;
    setWindowModified(false);
}

void WorksheetForm::showUnsavedMark()
{
    // Unchanged since the save, the page still shows what was saved.
    if (m_savedRecord && m_pageChanges != m_pageChangesAtSave)
        setWindowModified(hasUnsavedChanges());
}

bool WorksheetForm::confirmClose()
{
    if (m_closeConfirmed || !hasUnsavedChanges())
        return true;
    if (QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    const MsgResult answer =
        ShowMessage(tr("Save changes to \"%1\" before closing?").arg(caption()), MsgIcon::Warning,
                    MsgButtons::SaveDiscardCancel);
    if (answer == MsgResult::Cancel)
        return false;
    if (answer == MsgResult::Save && !(SaveHandler && SaveHandler(this)))
        return false;
    m_closeConfirmed = true;
    return true;
}

void WorksheetForm::closeEvent(QCloseEvent* event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    // The branch keeps what the page showed, a drawn riddle or date included.
    mDocument->SaveSettings();
    emit worksheetClosed(this);
    // The style's cached button faces and icons stay for the next window:
    // the number buttons draw from shared palettes (NumberToggle), so
    // the faces are a few per size, not one per closed window's button.
    QWidget::closeEvent(event);
}
