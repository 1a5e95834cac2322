/*
 * Shows an adapter's rows in two table views over one model and one selection model: fissa_ has
 * column 0 and the record selectors, vista_ the other columns. Reads go from the views through the
 * model to the adapter. Editors, clicks and the drop list send changes straight to the adapter,
 * and AggiornaCelle then repaints. The widget itself keeps view state only, such as the open
 * editor and the cell the list belongs to. New rows or columns need Ricarica; changed values need
 * AggiornaCelle alone.
 */
#include "platform/qt/griglia_qt.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "platform/qt/colori.h"
#include "platform/qt/twips.h"

namespace rasolt {
namespace {

QString Q(const std::string& t) { return QString::fromStdString(t); }

constexpr int kLarghezzaPulsante = 16;  // pixels of a list column's drop button
constexpr int kLarghezzaSelettori = 12;  // pixels of the record selectors

Qt::Alignment Allinea(AllineamentoCella a) {
  switch (a) {
    case AllineamentoCella::Sinistra: return Qt::AlignLeft | Qt::AlignVCenter;
    case AllineamentoCella::Centro: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignRight | Qt::AlignVCenter;
  }
}

// A check picture drawn when the Files folder has none.
QPixmap SpuntaDisegnata(bool si) {
  QPixmap p(13, 13);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setPen(QColor(128, 128, 128));
  // A one-pixel outline covers one pixel more than the size given, so 12 by 12 fills the 13-pixel
  // picture.
  g.drawRect(0, 0, 12, 12);
  if (si) {
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(3, 6, 5, 9);
    g.drawLine(5, 9, 10, 3);
  }
  return p;
}

// The folder and the name are joined as they are, so the folder has to end with its separator. A
// file that is absent or cannot be loaded gives the substitute.
QPixmap Immagine(const std::string& cartella, const char* nome, const QPixmap& sostituto) {
  QPixmap p;
  const QString percorso = Q(cartella + nome);
  if (QFile::exists(percorso) && p.load(percorso)) return p;
  return sostituto;
}

}  // namespace

// The table model over the adapter's row cache.
class ModelloGrigliaQt : public QAbstractTableModel {
 public:
  // The adapter is held by reference and must outlive the model.
  explicit ModelloGrigliaQt(AdattatoreGriglia& a, QObject* genitore) : QAbstractTableModel(genitore), a_(a) {}
  int rowCount(const QModelIndex& g = {}) const override { return g.isValid() ? 0 : a_.NumRighe(); }
  int columnCount(const QModelIndex& g = {}) const override {
    return g.isValid() ? 0 : static_cast<int>(a_.Colonne().size());
  }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    if (!i.isValid()) return {};
    const ColonnaGriglia& c = a_.Colonne()[i.column()];
    switch (ruolo) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        // These columns are painted by the delegate from the adapter's value, so the model gives
        // no text for them.
        if (c.Tipo == TipoColonna::Spunta || c.Tipo == TipoColonna::Immagine || c.Tipo == TipoColonna::Colore)
          return {};
        return Q(TestoCella(a_.Cella(i.row(), i.column()), c.Formato));
      case Qt::BackgroundRole: return ColoreQt(a_.Stile(i.row(), i.column()).Sfondo);
      case Qt::ForegroundRole: return ColoreQt(a_.Stile(i.row(), i.column()).Testo);
      case Qt::FontRole: {
        if (!a_.Stile(i.row(), i.column()).Grassetto) return {};
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
      }
      case Qt::TextAlignmentRole: return QVariant::fromValue(Allinea(c.Allinea));
      default: return {};
    }
  }
  QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override {
    // Titolo separates its lines with a carriage return, while Qt expects a newline.
    // IntestazioneQt paints from Titolo itself and does not use this text.
    if (o == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < columnCount())
      return Q(a_.Colonne()[sezione].Titolo).replace('\r', '\n');
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ColonnaGriglia& c = a_.Colonne()[i.column()];
    // Only unlocked number and text columns open an editor. Check columns change through ClicCella
    // instead, and picture and colour columns report a button press.
    if (!c.Bloccata && (c.Tipo == TipoColonna::Numero || c.Tipo == TipoColonna::Testo)) f |= Qt::ItemIsEditable;
    return f;
  }
  // A reset also clears the current cell and the selection. A caller that wants to keep the place
  // can read it with LeggiPosizione before and restore it with ImpostaPosizione after.
  void Ricarica() {
    beginResetModel();
    endResetModel();
  }
  void Celle() {
    // An empty model has no valid corner cells to report, so nothing is sent.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }

 private:
  AdattatoreGriglia& a_;
};

// Headings of one or two lines on their style's colour; a selected column is shown inverted.
class IntestazioneQt : public QHeaderView {
 public:
  IntestazioneQt(AdattatoreGriglia& a, QWidget* genitore) : QHeaderView(Qt::Horizontal, genitore), a_(a) {
    // A header built by hand is not clickable by default, and without this a click on a heading
    // would not select its column.
    setSectionsClickable(true);
    setHighlightSections(true);
  }
  QSize sizeHint() const override {
    QSize s = QHeaderView::sizeHint();
    // Room for two lines whatever the titles hold: a font height of 16 gives 38 pixels.
    s.setHeight(2 * fontMetrics().height() + 6);
    return s;
  }
  // The width a heading needs to show its longest line.
  int LarghezzaTitolo(int colonna) const {
    int l = 0;
    for (const QString& riga : Q(a_.Colonne()[colonna].Titolo).split('\r'))
      l = std::max(l, fontMetrics().horizontalAdvance(riga));
    return l + 8;
  }

 protected:
  void paintSection(QPainter* p, const QRect& r, int sezione) const override {
    if (sezione < 0 || sezione >= static_cast<int>(a_.Colonne().size())) return;
    p->save();
    // A column counts as selected only when all its rows are, so a few marked cells leave the
    // heading in its own colour.
    const bool scelta = selectionModel() && selectionModel()->isColumnSelected(sezione, QModelIndex());
    p->fillRect(r, scelta ? QColor(0, 0, 128) : ColoreQt(a_.Colonne()[sezione].ColoreTitolo));
    p->setPen(QColor(128, 128, 128));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->setPen(scelta ? Qt::white : Qt::black);
    const QStringList righe = Q(a_.Colonne()[sezione].Titolo).split('\r');
    const int h = fontMetrics().height();
    // The lines are centred as a block: in 38 pixels with a font height of 16, one line starts 11
    // below the top and two lines start 3 below.
    const int alto = r.top() + (r.height() - h * static_cast<int>(righe.size())) / 2;
    for (int k = 0; k < righe.size(); ++k)
      p->drawText(QRect(r.left() + 1, alto + k * h, r.width() - 2, h), Qt::AlignCenter, righe[k]);
    p->restore();
  }

 private:
  AdattatoreGriglia& a_;
};

// Pictures, buttons and drop buttons in the cells; the editor with the column's keys and limit;
// the commit of the typed text through the adapter.
class DelegatoGrigliaQt : public QStyledItemDelegate {
 public:
  DelegatoGrigliaQt(GrigliaQt& g, const std::string& cartella)
      : QStyledItemDelegate(&g),
        g_(g),
        si_(Immagine(cartella, "Check.bmp", SpuntaDisegnata(true))),
        no_(Immagine(cartella, "NoCheck.bmp", SpuntaDisegnata(false))) {}

  std::map<int, QPixmap> immagini;
  // True from createEditor to destroyEditor. Qt declares both functions const, hence the casts
  // that set it.
  bool inModifica = false;
  // The editor of the cell being typed, while there is one.
  QPointer<QLineEdit> editore;

  void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& i) const override {
    const ColonnaGriglia& c = g_.adattatore_.Colonne()[i.column()];
    if (c.Tipo == TipoColonna::Colore) {
      // The swatch, inside a white margin so that neighbouring swatches stay apart.
      p->fillRect(opzione.rect, Qt::white);
      p->fillRect(opzione.rect.adjusted(3, 3, -3, -3), i.data(Qt::BackgroundRole).value<QColor>());
      return;
    }
    if (c.Tipo == TipoColonna::Spunta || c.Tipo == TipoColonna::Immagine) {
      p->fillRect(opzione.rect, i.data(Qt::BackgroundRole).value<QColor>());
      if (opzione.state & QStyle::State_HasFocus) {
        p->setPen(QPen(Qt::black, 1, Qt::DotLine));
        p->drawRect(opzione.rect.adjusted(0, 0, -1, -1));
      }
      const ValoreCella v = g_.adattatore_.Cella(i.row(), i.column());
      if (c.Tipo == TipoColonna::Spunta && std::holds_alternative<std::string>(v)) {
        // A row where the flag does not apply shows its text ("-") instead of a picture.
        p->setPen(i.data(Qt::ForegroundRole).value<QColor>());
        p->drawText(opzione.rect, Qt::AlignCenter, Q(std::get<std::string>(v)));
      } else if (c.Tipo == TipoColonna::Spunta) {
        // Any value other than zero shows the checked picture.
        const bool si = NumeroCella(v) != 0;
        const QPixmap& img = si ? si_ : no_;
        p->drawPixmap(opzione.rect.center() - QPoint(img.width() / 2, img.height() / 2), img);
      } else {
        QStyleOptionButton b;
        b.rect = opzione.rect.adjusted(1, 1, -1, -1);
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        const auto trovata = immagini.find(i.column());
        if (trovata != immagini.end()) {
          b.icon = QIcon(trovata->second);
          b.iconSize = trovata->second.size().boundedTo(b.rect.size());
        } else {
          b.text = QStringLiteral("...");
        }
        QApplication::style()->drawControl(QStyle::CE_PushButton, &b, p);
      }
      return;
    }
    QStyleOptionViewItem o = opzione;
    // The text gets a narrower cell so that it never runs under the drop button. A cell over
    // pixels 0 to 99 leaves 0 to 83 for the text and 84 to 99 for the button.
    if (c.Elenco) o.rect.setRight(o.rect.right() - kLarghezzaPulsante);
    QStyledItemDelegate::paint(p, o, i);
    if (c.Elenco) {
      // The base class painted only the narrowed part, so the strip needs its background filled
      // here, also when no button is drawn on it.
      p->fillRect(QRect(o.rect.right() + 1, opzione.rect.top(), kLarghezzaPulsante, opzione.rect.height()),
                  i.data(Qt::BackgroundRole).value<QColor>());
      // Only the cell with the focus shows the button; a click on the strip of another cell opens
      // its list all the same, through editorEvent.
      if (opzione.state & QStyle::State_HasFocus) {
        QStyleOptionButton b;
        b.rect = QRect(o.rect.right() + 1, opzione.rect.top() + 1, kLarghezzaPulsante - 1, opzione.rect.height() - 2);
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &b, p);
        QStyleOption f;
        f.rect = b.rect.adjusted(3, 3, -3, -3);
        f.state = QStyle::State_Enabled;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &f, p);
      }
    }
  }

  QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem&, const QModelIndex& i) const override {
    auto* e = new QLineEdit(genitore);
    const ColonnaGriglia& c = g_.adattatore_.Colonne()[i.column()];
    if (c.MaxCaratteri > 0) e->setMaxLength(c.MaxCaratteri);
    e->setAlignment(Allinea(c.Allinea));
    e->setFrame(false);
    const_cast<DelegatoGrigliaQt*>(this)->inModifica = true;
    const_cast<DelegatoGrigliaQt*>(this)->editore = e;
    g_.adattatore_.InModifica(true);
    return e;
  }
  void destroyEditor(QWidget* editor, const QModelIndex& i) const override {
    // The base class only schedules the editor's deletion, so editore can still point to it after
    // this call. inModifica is what tells that the edit is over.
    QStyledItemDelegate::destroyEditor(editor, i);
    const_cast<DelegatoGrigliaQt*>(this)->inModifica = false;
    g_.adattatore_.InModifica(false);
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    auto* e = static_cast<QLineEdit*>(editor);
    // Qt can call this again for an open editor when its cell's data changes; text already in the
    // editor must not be overwritten then.
    if (e->text().isEmpty()) e->setText(i.data(Qt::EditRole).toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& i) const override {
    // A question asked by the commit takes the focus from the editor: that second commit is not one.
    if (confermando_) return;
    confermando_ = true;
    const std::string testo = static_cast<QLineEdit*>(editor)->text().toStdString();
    // The text goes straight to the adapter with the cell's row and column, not through the
    // model's setData.
    g_.adattatore_.Conferma(i.row(), i.column(), testo);
    confermando_ = false;
    // The refresh covers all cells, so values that the commit changes in other cells show as well.
    g_.AggiornaCelle();
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QRect r = o.rect;
    if (g_.adattatore_.Colonne()[i.column()].Elenco) r.setRight(r.right() - kLarghezzaPulsante);
    editor->setGeometry(r);
  }

  // The column's key filter: letters upper-cased first where it says so, other keys dropped.
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    auto* e = qobject_cast<QLineEdit*>(oggetto);
    if (e && evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      const QModelIndex i = g_.vista_->currentIndex();
      const QString testo = k->text();
      // Enter, Tab and similar keys carry no printable text, and Ctrl combinations are commands;
      // both skip the filter.
      if (i.isValid() && !testo.isEmpty() && testo[0].isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
        const FiltroTasti& f = g_.adattatore_.Colonne()[i.column()].Tasti;
        if (f.Attivo) {
          // With Maiuscole set and "X" among the allowed characters, a typed "x" becomes "X" and
          // is inserted by hand while the original key is dropped. A character not in Ammessi is
          // swallowed without effect.
          const QString chiave = f.Maiuscole ? testo.toUpper() : testo;
          const QString ammessi = Q(f.Ammessi);
          for (const QChar ch : chiave)
            if (!ammessi.contains(ch)) return true;
          if (chiave != testo) {
            e->insert(chiave);
            return true;
          }
        }
      }
      // The typed text is committed and the editor closed first, so the adapter already has the
      // new value when it is asked for the list.
      if (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) {
        emit commitData(e);
        emit closeEditor(e);
        g_.ApriElenco();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(oggetto, evento);
  }

  bool editorEvent(QEvent* evento, QAbstractItemModel* m, const QStyleOptionViewItem& o, const QModelIndex& i) override {
    if (evento->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(evento);
      const ColonnaGriglia& c = g_.adattatore_.Colonne()[i.column()];
      if (c.Tipo == TipoColonna::Spunta || c.Tipo == TipoColonna::Immagine || c.Tipo == TipoColonna::Colore) {
        g_.ClicCella(i, false);
        return true;
      }
      // The limit matches the strip drawn by paint: with a right edge of 99, a click at 84 or
      // beyond opens the list. The clicked cell must become current first, because ApriElenco
      // works on the current cell.
      if (c.Elenco && mouse->position().x() > o.rect.right() - kLarghezzaPulsante) {
        g_.vista_->setCurrentIndex(i);
        g_.ApriElenco();
        return true;
      }
    }
    return QStyledItemDelegate::editorEvent(evento, m, o, i);
  }

 private:
  GrigliaQt& g_;
  QPixmap si_, no_;
  mutable bool confermando_ = false;
};

GrigliaQt::GrigliaQt(AdattatoreGriglia& a, const std::string& cartellaImmagini, QWidget* genitore)
    : QWidget(genitore), adattatore_(a) {
  modello_ = new ModelloGrigliaQt(a, this);
  delegato_ = new DelegatoGrigliaQt(*this, cartellaImmagini);
  vista_ = new QTableView(this);
  fissa_ = new QTableView(this);
  for (QTableView* v : {fissa_, vista_}) {
    v->setModel(modello_);
    // A delegate serves one view: its editors' commits reach only the view that opened them.
    v->setItemDelegate(v == vista_ ? delegato_ : new DelegatoGrigliaQt(*this, cartellaImmagini));
    v->setHorizontalHeader(new IntestazioneQt(a, v));
    v->horizontalHeader()->setModel(modello_);
    // Both views need the same fixed row height: their scroll bars copy each other's value, and
    // rows of different heights would no longer line up.
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 4);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                       QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setWordWrap(false);
    v->installEventFilter(this);
  }
  // setModel gives each view a selection model of its own, so sharing one has to come after the
  // loop. From here the views have the same current cell and the same selection.
  fissa_->setSelectionModel(vista_->selectionModel());
  // The keyboard stays with vista_, whose keys pass through eventFilter.
  fissa_->setFocusPolicy(Qt::NoFocus);
  fissa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fissa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fissa_->verticalHeader()->setFixedWidth(kLarghezzaSelettori);
  vista_->verticalHeader()->hide();
  vista_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // The record selectors switch the row's selection in the model.
  connect(fissa_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int riga) {
    adattatore_.InvertiSelezione({riga});
    // Pressing a selector also selects the row in Qt; that is cleared so that only the adapter's
    // own mark remains.
    vista_->selectionModel()->clearSelection();
    AggiornaCelle();
  });
  // The two connections do not loop, since a scroll bar emits valueChanged only when its value
  // really changes.
  connect(vista_->verticalScrollBar(), &QScrollBar::valueChanged, fissa_->verticalScrollBar(), &QScrollBar::setValue);
  connect(fissa_->verticalScrollBar(), &QScrollBar::valueChanged, vista_->verticalScrollBar(), &QScrollBar::setValue);
  // The list is placed under a cell that moves with the scrolling, so it is closed rather than
  // left in the wrong place.
  for (QScrollBar* b : {vista_->verticalScrollBar(), vista_->horizontalScrollBar()})
    connect(b, &QScrollBar::valueChanged, this, [this] {
      NascondiElenco();
      if (SuScorrimento) SuScorrimento();
    });

  connect(vista_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& nuovo, const QModelIndex& vecchio) {
            if (!nuovo.isValid()) return;
            // Moving along a row does not count as a row change. With no earlier cell the old row
            // is -1, so the first cell is always reported.
            if (nuovo.row() != vecchio.row()) adattatore_.RigaCambiata(nuovo.row());
            if (SuCellaCambiata) SuCellaCambiata(nuovo.row(), nuovo.column());
          });
  // The frozen column stops where the scrolling part's horizontal bar begins, so that both views
  // show the same rows down to the last one.
  vista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* colonnaFissa = new QWidget(this);
  auto* verticale = new QVBoxLayout(colonnaFissa);
  verticale->setContentsMargins(0, 0, 0, 0);
  verticale->setSpacing(0);
  verticale->addWidget(fissa_, 1);
  auto* piede = new QWidget(colonnaFissa);
  // An empty foot as high as the scroll bar of vista_ makes both viewports end at the same height.
  piede->setFixedHeight(vista_->horizontalScrollBar()->sizeHint().height());
  verticale->addWidget(piede);
  auto* strato = new QHBoxLayout(this);
  strato->setContentsMargins(0, 0, 0, 0);
  strato->setSpacing(0);
  strato->addWidget(colonnaFissa);
  strato->addWidget(vista_, 1);

  elenco_ = new QListWidget(this);
  elenco_->hide();
  elenco_->installEventFilter(this);
  connect(elenco_, &QListWidget::itemDoubleClicked, this, [this] { ScegliDaElenco(); });
  Ricarica();
}

GrigliaQt::~GrigliaQt() = default;

void GrigliaQt::ImpostaImmagine(int colonna, const QPixmap& immagine) {
  // Kept only in the delegate of vista_, where it replaces the "..." on the buttons of a picture
  // column.
  delegato_->immagini[colonna] = immagine;
  vista_->viewport()->update();
}

void GrigliaQt::Ricarica() {
  modello_->Ricarica();
  const double tpp = TwipsPerPixel(this);
  const auto& colonne = adattatore_.Colonne();
  auto* intestazione = static_cast<IntestazioneQt*>(vista_->horizontalHeader());
  for (int c = 0; c < static_cast<int>(colonne.size()); ++c) {
    // The heading can widen a column but not narrow it: a set width of 40 pixels under a heading
    // that needs 60 gives 60.
    const int l = std::max(Pixel(colonne[c].Larghezza, tpp), intestazione->LarghezzaTitolo(c));
    vista_->setColumnWidth(c, l);
    fissa_->setColumnWidth(c, l);
    // Both views have all the columns and show complementary parts: fissa_ hides all but column 0,
    // which vista_ hides below.
    fissa_->setColumnHidden(c, c != 0);
  }
  vista_->setColumnHidden(0, true);
  // This reads the width of column 0 and so has to follow the loop.
  SistemaFissa();
}

void GrigliaQt::AggiornaCelle() {
  modello_->Celle();
  vista_->viewport()->update();
  fissa_->viewport()->update();
}

void GrigliaQt::SistemaFissa() {
  // Exactly the column, the selectors and both frame edges, so the frozen part has nothing to
  // scroll sideways.
  fissa_->setFixedWidth(fissa_->columnWidth(0) + kLarghezzaSelettori + 2 * fissa_->frameWidth());
}

int GrigliaQt::LarghezzaColonne() const {
  // The sum is the width at which no column needs scrolling. The vertical scroll bar is counted
  // even while it is not shown.
  int l = fissa_->width();
  for (int c = 1; c < modello_->columnCount(); ++c)
    if (!vista_->isColumnHidden(c)) l += vista_->columnWidth(c);
  return l + 2 * vista_->frameWidth() + vista_->verticalScrollBar()->sizeHint().width();
}

bool GrigliaQt::InModifica() const { return delegato_->inModifica; }

void GrigliaQt::ConfermaModifica() {
  QLineEdit* e = delegato_->editore;
  // The pointer alone is not enough, because a closed editor lives on until Qt deletes it. The
  // flag keeps its text from being committed twice.
  if (!e || !delegato_->inModifica) return;
  // The commit reads the text from the editor and so must come before closing.
  emit delegato_->commitData(e);
  emit delegato_->closeEditor(e, QAbstractItemDelegate::SubmitModelCache);
}

int GrigliaQt::RigaCorrente() const { return vista_->currentIndex().isValid() ? vista_->currentIndex().row() : -1; }
int GrigliaQt::ColonnaCorrente() const {
  // Without a current cell the answer is 1, the first column of the scrolling part.
  return vista_->currentIndex().isValid() ? vista_->currentIndex().column() : 1;
}

int GrigliaQt::RigheVisibili() const {
  const int h = vista_->verticalHeader()->defaultSectionSize();
  // Rows cut off at the bottom do not count: 205 pixels with rows of 20 give 10. The result is at
  // least 1, also for a grid without height.
  return h > 0 ? std::max(1, vista_->viewport()->height() / h) : 1;
}

PosizioneGriglia GrigliaQt::LeggiPosizione() const {
  PosizioneGriglia p;
  // RigaCorrente counts from 1, with 0 for no current row, while PrimaRiga counts from 0. Current
  // row index 12 with index 10 at the top gives 13, 10 and a RigaVisibile of 2.
  p.RigaCorrente = RigaCorrente() + 1;
  // rowAt gives -1 when there is no row at the top, as in an empty grid; that becomes 0.
  p.PrimaRiga = std::max(0, vista_->rowAt(0));
  p.RigaVisibile = std::max(0, RigaCorrente() - p.PrimaRiga);
  p.RigheVisibili = RigheVisibili();
  p.Colonna = static_cast<int16_t>(ColonnaCorrente());
  p.PrimaColonna = static_cast<int16_t>(std::max(0, vista_->columnAt(0)));
  return p;
}

void GrigliaQt::ImpostaPosizione(const PosizioneGriglia& p) {
  const int righe = modello_->rowCount();
  if (righe == 0) return;
  // The position may come from a time with more rows, so it is clamped: 50 in a grid of 20 rows
  // gives index 19, and 0 (no row) gives the first.
  const int riga = std::clamp(p.RigaCorrente - 1, 0, righe - 1);
  // Column 0 belongs to fissa_, so 1 is the lowest. A hidden column passes the place to the next
  // visible one on its right, stopping at the last.
  int colonna = std::clamp<int>(p.Colonna, 1, modello_->columnCount() - 1);
  while (colonna < modello_->columnCount() - 1 && vista_->isColumnHidden(colonna)) ++colonna;
  vista_->setCurrentIndex(modello_->index(riga, colonna));
  vista_->verticalScrollBar()->setValue(std::clamp(p.PrimaRiga, 0, righe - 1));
  if (p.PrimaColonna > 1)
    vista_->scrollTo(modello_->index(riga, p.PrimaColonna), QAbstractItemView::PositionAtTop);
  // Comes last so that the current cell ends up in view even if the stored first row would leave
  // it outside.
  vista_->scrollTo(vista_->currentIndex());
}

std::vector<int> GrigliaQt::ColonneSelezionate() const {
  std::vector<int> c;
  // Qt lists only columns selected in full and promises no order, hence the sort.
  for (const QModelIndex& i : vista_->selectionModel()->selectedColumns()) c.push_back(i.column());
  std::sort(c.begin(), c.end());
  return c;
}

void GrigliaQt::NascondiColonna(int colonna, bool nascondi) {
  // Column 0 is refused because it must stay hidden here while fissa_ shows it; a number out of
  // range does nothing.
  if (colonna >= 1 && colonna < modello_->columnCount()) vista_->setColumnHidden(colonna, nascondi);
}
bool GrigliaQt::ColonnaNascosta(int colonna) const { return vista_->isColumnHidden(colonna); }
void GrigliaQt::PulisciSelezioneColonne() { vista_->selectionModel()->clearSelection(); }

void GrigliaQt::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The open list was placed for the old size.
  NascondiElenco();
  if (vista_->currentIndex().isValid()) vista_->scrollTo(vista_->currentIndex());
}

void GrigliaQt::ClicCella(const QModelIndex& i, bool daTastiera) {
  const ColonnaGriglia& c = adattatore_.Colonne()[i.column()];
  // Making the cell current comes first, so the adapter hears of a new row before it gets the
  // change.
  vista_->setCurrentIndex(i);
  if (c.Tipo == TipoColonna::Spunta) {
    const bool si = NumeroCella(adattatore_.Cella(i.row(), i.column())) != 0;
    // A set flag is written as -1 and a cleared one as 0, through the same commit as typed text.
    // The picture and colour buttons below react to the mouse only.
    adattatore_.Conferma(i.row(), i.column(), si ? "0" : "-1");
    AggiornaCelle();
  } else if ((c.Tipo == TipoColonna::Immagine || c.Tipo == TipoColonna::Colore) && !daTastiera) {
    adattatore_.Pulsante(i.row(), i.column());
    AggiornaCelle();
  }
}

void GrigliaQt::ApriElenco() {
  const QModelIndex i = vista_->currentIndex();
  if (!i.isValid() || !adattatore_.Colonne()[i.column()].Elenco) return;
  // -1 leaves the list without a chosen entry unless the adapter names one.
  int corrente = -1;
  const std::vector<std::string> voci = adattatore_.Elenco(i.row(), i.column(), corrente);
  // The cells are refreshed even when the list turns out empty and is not opened.
  AggiornaCelle();
  if (voci.empty()) return;
  elenco_->clear();
  int larghezza = vista_->columnWidth(i.column());
  for (const std::string& v : voci) {
    elenco_->addItem(Q(v));
    larghezza = std::max(larghezza, elenco_->fontMetrics().horizontalAdvance(Q(v)) + 24);
  }
  elenco_->setCurrentRow(corrente);
  // The cell is remembered because the choice comes later, when the current cell may be another.
  rigaElenco_ = i.row();
  colonnaElenco_ = i.column();
  const QRect cella = vista_->visualRect(i);
  const QPoint sotto = vista_->viewport()->mapTo(this, cella.bottomLeft() + QPoint(0, 1));
  // At most nine entries show at once and the list scrolls the rest: 15 entries of 18 pixels with
  // a frame of 1 give 9 * 18 + 2 = 164.
  const int alto = elenco_->sizeHintForRow(0) * std::min<int>(static_cast<int>(voci.size()), 9) + 2 * elenco_->frameWidth();
  // The list moves left to stay inside the grid: 150 wide under a cell at 300 in a grid of 400, it
  // starts at 250. One wider than the grid starts at 0.
  elenco_->setGeometry(std::max(0, std::min(sotto.x(), width() - larghezza)), sotto.y(), larghezza, alto);
  elenco_->show();
  elenco_->raise();
  elenco_->setFocus();
}

void GrigliaQt::ScegliDaElenco() {
  if (!elenco_->isVisible() || !elenco_->currentItem()) return;
  const int indice = elenco_->currentRow();
  const std::string voce = elenco_->currentItem()->text().toStdString();
  // The entry and its cell are copied out before the list is hidden and the adapter is called, so
  // neither step can change what is passed on.
  const int riga = rigaElenco_, colonna = colonnaElenco_;
  NascondiElenco();
  adattatore_.Scelto(riga, colonna, indice, voce);
  AggiornaCelle();
  // The list had the focus; giving it back lets the arrow keys work on the grid again.
  vista_->setFocus();
}

void GrigliaQt::NascondiElenco() {
  if (!elenco_ || !elenco_->isVisible()) return;
  // Hiding the focused list sends a FocusOut, which comes back here through eventFilter; the list
  // is no longer visible by then, so the nested call returns.
  elenco_->hide();
  AggiornaCelle();
}

bool GrigliaQt::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == elenco_) {
    if (evento->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(evento)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        ScegliDaElenco();
        return true;
      }
      if (k == Qt::Key_Escape) {
        NascondiElenco();
        vista_->setFocus();
        return true;
      }
    } else if (evento->type() == QEvent::FocusOut) {
      NascondiElenco();
    }
    return QWidget::eventFilter(oggetto, evento);
  }
  // While an editor is open the delegate's filter handles the keys, so this part leaves them
  // alone.
  if (oggetto == vista_ && evento->type() == QEvent::KeyPress && !InModifica()) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const QModelIndex i = vista_->currentIndex();
    if (i.isValid()) {
      const ColonnaGriglia& c = adattatore_.Colonne()[i.column()];
      const int tasto = k->key();
      // On a check column these keys and the movement keys keep their usual meaning; other keys
      // that carry text switch the flag.
      const bool passa = tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Escape ||
                         tasto == Qt::Key_Backspace || tasto == Qt::Key_Tab || tasto == Qt::Key_Backtab;
      const bool movimento = tasto == Qt::Key_Up || tasto == Qt::Key_Down || tasto == Qt::Key_Left ||
                             tasto == Qt::Key_Right || tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown ||
                             tasto == Qt::Key_Home || tasto == Qt::Key_End;
      if (c.Elenco && ((tasto == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) || tasto == Qt::Key_F4)) {
        ApriElenco();
        return true;
      }
      // On a check column any other key switches the flag, then counts as Enter.
      if (c.Tipo == TipoColonna::Spunta && !passa && !movimento && !k->text().isEmpty()) {
        ClicCella(i, true);
        return true;
      }
      // The key filter also holds for the key that opens the editor.
      if (c.Tasti.Attivo && !k->text().isEmpty() && k->text()[0].isPrint()) {
        const QString chiave = c.Tasti.Maiuscole ? k->text().toUpper() : k->text();
        for (const QChar ch : chiave)
          if (!Q(c.Tasti.Ammessi).contains(ch)) return true;
        if (chiave != k->text()) {
          // The key is sent again with its upper-case text. On the second pass the text already
          // equals chiave, so it goes on to the view, which opens the editor with it.
          QKeyEvent maiuscolo(QEvent::KeyPress, k->key(), k->modifiers(), chiave);
          QApplication::sendEvent(vista_, &maiuscolo);
          return true;
        }
      }
    }
  }
  return QWidget::eventFilter(oggetto, evento);
}

}  // namespace rasolt
