#include "controls/frmSelect.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace verdane {

namespace {

// The check list's entries are 15 pixels high.
class SelectEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 15);
    }
};

}  // namespace

TfrmSelect::TfrmSelect(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select Mobs to Print"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);
    setFixedSize(327, 359);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setUniformItemSizes(true);
    CheckListBox1->setItemDelegate(new SelectEntryDelegate(CheckListBox1));
    Panel1 = new QWidget(this);
    btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), Panel1);
    btnSelectAll = new QPushButton(QStringLiteral("Select All"), Panel1);
    btnOK->setDefault(true);
    btnSelectAll->setGeometry(5, 10, 81, 31);
    QObject::connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(); });
    QObject::connect(CheckListBox1, &QListWidget::itemChanged, this,
                     [this](QListWidgetItem*) { CheckListBox1ClickCheck(); });
    layoutControls();
    CheckListBox1ClickCheck();
}

void TfrmSelect::resizeEvent(QResizeEvent* event) {
    layoutControls();
    QDialog::resizeEvent(event);
}

void TfrmSelect::layoutControls() {
    // The list fills the client above the 49-pixel panel; OK and Cancel keep to its right.
    const int w = width();
    const int h = height();
    Panel1->setGeometry(0, h - 49, w, 49);
    CheckListBox1->setGeometry(0, 0, w, h - 49);
    btnOK->setGeometry(w - 327 + 150, 10, 81, 31);
    btnCancel->setGeometry(w - 327 + 240, 10, 81, 31);
}

void TfrmSelect::AddItem(const std::string& s) {
    auto* item = new QListWidgetItem(QString::fromStdString(s));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    CheckListBox1->addItem(item);
}

bool TfrmSelect::Execute() {
    CheckListBox1ClickCheck();
    return exec() == QDialog::Accepted;
}

bool TfrmSelect::GetChecked(int i) const {
    return CheckListBox1->item(i)->checkState() == Qt::Checked;
}

int TfrmSelect::SelCount() const {
    int count = 0;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (GetChecked(i)) ++count;
    return count;
}

void TfrmSelect::btnSelectAllClick() {
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Qt::Checked);
    CheckListBox1ClickCheck();
}

void TfrmSelect::CheckListBox1ClickCheck() {
    btnOK->setEnabled(SelCount() > 0);
}

}  // namespace verdane
