#include "desktop/control_adapters.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "desktop/dialog_window.h"
#include "desktop/dib_image.h"
#include "desktop/drawn_picture.h"
#include "desktop/name_list_box.h"
#include "desktop/qt_text.h"
#include "desktop/reporting_controls.h"
#include "logic/lists/control_rules.h"
#include "logic/resources/pictures.h"

namespace parlomat {

void DialogControl::place(QRect area) { widget_->setGeometry(area); }

void DialogControl::setFocusRules(bool tabStop) {
  QWidget* target = focusWidget();
  if (target == nullptr) {
    widget_->setFocusPolicy(Qt::NoFocus);
    return;
  }
  const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
  widget_->setFocusPolicy(policy);
  if (target != widget_) target->setFocusPolicy(policy);
}

void DialogControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void DialogControl::setAccessibleName(const QString& name) { widget_->setAccessibleName(name); }

namespace {

// The property that keeps a label's program text (1252 bytes) when it shows
// more than that.
constexpr char kProgramTextProperty[] = "programText";

// Widens a label whose text is wider than its template width allows.
void fitLabel(QLabel* label, int templateWidth) {
  // The stand-in font runs a little wider than the one the templates were
  // drawn with: a label may grow to the right rather than lose its end.
  const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
  label->resize(std::max(templateWidth, needed), label->height());
}

// A check box whose box or text would be cut grows to its natural size: a
// box on the right grows to the left, and it grows upward, so that the room
// the template leaves below it stays (above the dialog's edge once the logo
// strip is gone).
QRect fitCheckBox(QCheckBox* box, QRect area) {
  const QSize natural = box->sizeHint();
  QRect fitted = area;
  if (natural.width() > area.width()) {
    if (box->layoutDirection() == Qt::RightToLeft)
      fitted.setLeft(area.right() + 1 - natural.width());
    else
      fitted.setWidth(natural.width());
  }
  if (natural.height() > area.height()) fitted.setTop(area.bottom() + 1 - natural.height());
  return fitted;
}

class PushButtonControl : public DialogControl {
 public:
  PushButtonControl(const ControlTemplate& source, QAbstractButton* button)
      : DialogControl(source, button), button_(button) {}
  std::string text() const override { return programTextFromQt(unicode_.isNull() ? button_->text() : unicode_); }
  void setText(const char* text) override {
    if (!unicode_.isNull()) {
      // Back to the dialog's own font and the text's own name.
      unicode_ = QString();
      button_->setFont(QFont());
      button_->setToolTip(QString());
      button_->setAccessibleName(QString());
    }
    button_->setText(qtFromProgramText(text));
  }
  void setUnicodeText(const QString& text) override;
  void activate() override { button_->click(); }

 protected:
  QAbstractButton* button_;

 private:
  QString unicode_;  // the whole text set as Unicode, else null
};

void PushButtonControl::setUnicodeText(const QString& text) {
  unicode_ = text;
  // The dialog's face where the program's letters do; else one that has them all.
  QFont font = button_->parentWidget() != nullptr ? button_->parentWidget()->font() : QFont();
  if (qtFromProgramText(programTextFromQt(text)) != text) font = unicodeTextFont(font, true);
  button_->setFont(font);
  // A text wider than the button ends in an ellipsis, whole in the tooltip
  // and for assistive tools; '&' is a letter here, not an access key.
  QStyleOptionButton option;
  option.initFrom(button_);
  const int room = button_->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button_).width() - 2;
  const QFontMetrics metrics(font);
  const bool whole = metrics.horizontalAdvance(text) <= room;
  QString shown = whole ? text : metrics.elidedText(text, Qt::ElideRight, room);
  button_->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
  button_->setToolTip(whole ? QString() : text);
  button_->setAccessibleName(whole ? QString() : text);
}

// A push button that stays pressed while checked ("Say Many").
class ToggleControl : public PushButtonControl {
 public:
  using PushButtonControl::PushButtonControl;
  bool checked() const override { return button_->isChecked(); }
  void setChecked(bool on) override { button_->setChecked(on); }
};

class CheckBoxControl final : public ToggleControl {
 public:
  CheckBoxControl(const ControlTemplate& source, QCheckBox* box) : ToggleControl(source, box), box_(box) {}
  void place(QRect area) override { box_->setGeometry(fitCheckBox(box_, area)); }

 private:
  QCheckBox* box_;
};

class EditControl final : public DialogControl {
 public:
  EditControl(DialogWindow& dialog, const ControlTemplate& source, QLineEdit* edit)
      : DialogControl(source, edit), dialog_(dialog), edit_(edit) {}
  std::string text() const override { return programTextFromQt(edit_->text()); }
  void setText(const char* text) override {
    {
      const QSignalBlocker quiet(edit_);
      edit_->setText(qtFromProgramText(text));
    }
    dialog_.command(source().id, kEditChange);
  }
  // Named by its label and unit, not by the number in it.
  bool namedByOwnText() const override { return false; }

 private:
  DialogWindow& dialog_;
  QLineEdit* edit_;
};

class LabelControl final : public DialogControl {
 public:
  LabelControl(DialogWindow& dialog, const ControlTemplate& source, QLabel* label,
               const ControlTemplate* joined)
      : DialogControl(source, label), dialog_(dialog), label_(label), joined_(joined) {}
  std::string text() const override {
    const QVariant text = label_->property(kProgramTextProperty);
    if (text.isValid()) return text.toByteArray().toStdString();
    return programTextFromQt(label_->text());
  }
  void setText(const char* text) override;
  void setUnicodeText(const QString& text) override;
  void place(QRect area) override {
    label_->setGeometry(area);
    fitLabel(label_, area.width());
  }
  QWidget* focusWidget() const override { return nullptr; }
  // Read by the text it shows, never by a label beside it.
  void setAccessibleName(const QString&) override {}

 private:
  DialogWindow& dialog_;
  QLabel* label_;
  const ControlTemplate* joined_;
};

void LabelControl::setText(const char* text) {
  const DialogBaseUnits units = dialog_.baseUnits();
  // Back to the dialog's own font, from a face set for Unicode text.
  label_->setFont(QFont());
  label_->setToolTip(QString());
  label_->setAccessibleName(QString());
  label_->setProperty(kProgramTextProperty, QByteArray(text));
  const ControlTemplate& own = source();
  const int templateWidth = dialogUnitsToPixelsX(own.width, units);
  if (joined_ == nullptr) {
    label_->setText(qtFromProgramText(text));
    fitLabel(label_, templateWidth);
    return;
  }
  // One text over both places, ending where the second one ends; a longer
  // number grows to the left, where the line is free.
  label_->setText(qtFromProgramText(text) + QLatin1Char(' ') + qtFromProgramText(joined_->text));
  label_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  const QRect area = dialogUnitsToPixels(own.x, own.y, joined_->x + joined_->width - own.x,
                                         own.height, units);
  const int width = std::max(area.width(), label_->fontMetrics().horizontalAdvance(label_->text()) + 1);
  const int height = std::max(area.height(), label_->fontMetrics().height());
  label_->setGeometry(area.x() + area.width() - width, area.y(), width, height);
}

void LabelControl::setUnicodeText(const QString& text) {
  label_->setProperty(kProgramTextProperty, QVariant());
  const DialogBaseUnits units = dialog_.baseUnits();
  const ControlTemplate& own = source();
  const int templateWidth = dialogUnitsToPixelsX(own.width, units);
  // It may grow as far as the dialog's margin on the right, never into
  // what lies beyond the template's width (the map's panel); a condensed
  // cut first, and only then is the end left off, the whole text kept for
  // the tooltip and assistive tools.
  const int room = std::max(templateWidth, dialogUnitsToPixelsX(dialog_.source().width, units) -
                                                2 * dialogUnitsToPixelsX(own.x, units));
  QFont font = unicodeTextFont(dialog_.font(), false);
  if (QFontMetrics(font).horizontalAdvance(text) + 1 > room) font = unicodeTextFont(dialog_.font(), true);
  label_->setFont(font);
  const QFontMetrics metrics(font);
  const int needed = metrics.horizontalAdvance(text) + 1;
  const bool whole = needed <= room;
  label_->setText(whole ? text : metrics.elidedText(text, Qt::ElideRight, room - 1));
  label_->setToolTip(whole ? QString() : text);
  label_->setAccessibleName(whole ? QString() : text);
  label_->resize(std::max(templateWidth, std::min(needed, room)),
                 std::max(dialogUnitsToPixelsY(own.height, units), metrics.height()));
}

// The logo: shown at its own size, whatever the template says.
class PictureControl final : public DialogControl {
 public:
  using DialogControl::DialogControl;
  std::string text() const override { return source().text != nullptr ? source().text : ""; }
  void setText(const char*) override {}
  void place(QRect area) override { widget()->move(area.topLeft()); }
  QWidget* focusWidget() const override { return nullptr; }
  void setEnabled(bool enabled) override {
    // A disabled picture still shows as drawn (and would otherwise be
    // greyed anew at every paint); it just takes no input.
    if (!enabled) {
      widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
      widget()->setEnabled(true);
    }
  }
  bool namedByOwnText() const override { return false; }
  QString fixedName() const override { return QStringLiteral("Zeror Parlomat logo"); }
};

// A picture the program draws (the map): it keeps its template's area and
// shows each pixel it is given on one of the screen's.
class DrawnPictureControl final : public DialogControl {
 public:
  DrawnPictureControl(const ControlTemplate& source, QLabel* label) : DialogControl(source, label), label_(label) {}
  std::string text() const override { return {}; }
  void setText(const char*) override {}
  QWidget* focusWidget() const override { return nullptr; }
  // Named by what it shows (its description), not by a label beside it.
  bool namedByOwnText() const override { return false; }
  void setAccessibleName(const QString&) override {}
  PictureArea pictureArea() const override {
    return {label_->width(), label_->height(), label_->devicePixelRatioF()};
  }
  void setPicture(const Picture& picture) override {
    const QImage image = imageFromPicture(picture);
    if (image.isNull()) {
      label_->clear();
    } else {
      label_->setPixmap(QPixmap::fromImage(image));
    }
    label_->setAccessibleDescription(qtFromProgramText(picture.description));
  }

 private:
  QLabel* label_;
};

class NameListControl final : public DialogControl {
 public:
  NameListControl(DialogWindow& dialog, const ControlTemplate& source, NameListBox* box)
      : DialogControl(source, box), dialog_(dialog), box_(box) {}
  std::string text() const override { return box_->entryText(); }
  void setText(const char* text) override {
    box_->setEntryText(text);
    dialog_.command(source().id, kComboEditChange);
  }
  void setRows(const std::vector<std::string>& rows) override { box_->setRows(rows); }
  int selection() const override { return box_->selection(); }
  void setSelection(int row) override { box_->setSelection(row); }
  void place(QRect area) override {
    box_->setGeometry(area.x(), area.y(), area.width(), box_->wholeRowsHeight(area.height()));
  }
  QWidget* focusWidget() const override { return box_->entry(); }
  void setAccessibleName(const QString& name) override {
    box_->setAccessibleName(name);
    box_->entry()->setAccessibleName(name);
    box_->list()->setAccessibleName(name);
  }

 private:
  DialogWindow& dialog_;
  NameListBox* box_;
};

class DropDownControl final : public DialogControl {
 public:
  DropDownControl(const ControlTemplate& source, DropDownList* list)
      : DialogControl(source, list), list_(list) {}
  std::string text() const override { return programTextFromQt(list_->currentText()); }
  // Selects the entry of that text, when there is one.
  void setText(const char* text) override {
    const int row = list_->findText(qtFromProgramText(text), Qt::MatchFixedString);
    if (row >= 0) list_->setSelectionQuietly(row);
  }
  void setRows(const std::vector<std::string>& rows) override {
    QStringList texts;
    for (const std::string& row : rows) texts.append(qtFromProgramText(row.c_str()));
    list_->setRowsQuietly(texts);
  }
  int selection() const override { return list_->currentIndex(); }
  void setSelection(int row) override {
    list_->setSelectionQuietly(row >= 0 && row < list_->count() ? row : -1);
  }
  void place(QRect area) override {
    // The template height covers the open list; the closed box keeps its
    // natural height and the open list shows as many rows as fit.
    const int closed = list_->sizeHint().height();
    list_->setGeometry(area.x(), area.y(), area.width(), closed);
    const int row = std::max(1, list_->fontMetrics().height() + 2);
    list_->setMaxVisibleItems(std::max(1, (area.height() - closed) / row));
  }
  void activate() override {
    list_->setFocus(Qt::ShortcutFocusReason);
    list_->showPopup();
  }

 private:
  DropDownList* list_;
};

std::unique_ptr<DialogControl> makeButton(DialogWindow& dialog, const ControlTemplate& c) {
  const uint32_t type = c.style & kBsTypeMask;
  const QString text = qtFromProgramText(c.text);
  std::unique_ptr<DialogControl> control;
  QAbstractButton* button;
  if (type == kBsAutoCheckBox && !hasStyle(c.style, kBsPushLike)) {
    auto* box = new QCheckBox(text, &dialog);
    // Box on the right, text against it, as a right-aligned check box.
    if (hasStyle(c.exStyle, kWsExRight) || hasStyle(c.style, kBsRight))
      box->setLayoutDirection(Qt::RightToLeft);
    button = box;
    control = std::make_unique<CheckBoxControl>(c, box);
  } else if (type == kBsAutoCheckBox) {
    auto* toggle = new ToggleButton(text, &dialog);
    // Stays pressed while checked; Enter on it still means the default.
    toggle->setCheckable(true);
    toggle->setAutoDefault(false);
    button = toggle;
    control = std::make_unique<ToggleControl>(c, toggle);
  } else {
    auto* push = new QPushButton(text, &dialog);
    push->setAutoDefault(true);
    push->setDefault(type == kBsDefPushButton);
    button = push;
    control = std::make_unique<PushButtonControl>(c, push);
  }
  const int id = c.id;
  QObject::connect(button, &QAbstractButton::clicked, &dialog,
                   [&dialog, id] { dialog.command(id, kButtonClicked); });
  return control;
}

std::unique_ptr<DialogControl> makeEdit(DialogWindow& dialog, const ControlTemplate& c) {
  auto* edit = new EntryField(&dialog);
  edit->setFrame(hasStyle(c.style, kWsBorder));
  edit->setText(qtFromProgramText(c.text));
  const int id = c.id;
  QObject::connect(edit, &QLineEdit::textEdited, &dialog,
                   [&dialog, id] { dialog.command(id, kEditChange); });
  edit->onFocus = [&dialog, id](bool gained) {
    dialog.command(id, gained ? kEditSetFocus : kEditKillFocus);
  };
  return std::make_unique<EditControl>(dialog, c, edit);
}

std::unique_ptr<DialogControl> makeStatic(DialogWindow& dialog, const ControlTemplate& c,
                                          const ControlTemplate* joined) {
  auto* label = new QLabel(&dialog);
  const bool picture = (c.style & 0x1F) == kSsBitmap;
  if (picture && (c.text == nullptr || c.text[0] == 0)) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return std::make_unique<DrawnPictureControl>(c, label);
  }
  if (picture) {
    const QPixmap logo = QPixmap::fromImage(imageFromBmp(kLogoBmp, kLogoBmp_size));
    if (!logo.isNull()) label->setPixmap(logo);
    label->setFixedSize(logo.isNull() ? QSize(kLogoWidth, kLogoHeight) : logo.size());
    return std::make_unique<PictureControl>(c, label);
  }
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(qtFromProgramText(c.text));
  return std::make_unique<LabelControl>(dialog, c, label, joined);
}

std::unique_ptr<DialogControl> makeComboBox(DialogWindow& dialog, const ControlTemplate& c) {
  const int id = c.id;
  if ((c.style & kCbsTypeMask) == kCbsSimple) {
    auto* box = new NameListBox(&dialog);
    box->setNotify([&dialog, id](unsigned code) { dialog.command(id, code); });
    return std::make_unique<NameListControl>(dialog, c, box);
  }
  auto* list = new DropDownList(&dialog);
  list->onNotify = [&dialog, id](unsigned code) { dialog.command(id, code); };
  return std::make_unique<DropDownControl>(c, list);
}

}  // namespace

std::unique_ptr<DialogControl> makeDialogControl(DialogWindow& dialog, const ControlTemplate& source,
                                                 const ControlTemplate* joined) {
  switch (source.controlClass) {
    case ControlClass::Button:
      return makeButton(dialog, source);
    case ControlClass::Edit:
      return makeEdit(dialog, source);
    case ControlClass::Static:
      return makeStatic(dialog, source, joined);
    case ControlClass::ComboBox:
      return makeComboBox(dialog, source);
  }
  return nullptr;
}

}  // namespace parlomat
