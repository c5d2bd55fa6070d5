#include "framework/ui/TnFrmCad.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/app/Ndialogs.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/EdEstado.h"
#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/Icones.h"
#include "framework/ui/SeparadoresTela.h"
#include "framework/ui/TnFrmCons.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kColunasFormulario = 12;
// Rows a grid screen reads at a time: a large table opens at once and fills as it scrolls.
constexpr int kPacoteGrade = 500;

bool editando(const TnClientDataSet& ds) {
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

// The width of a control when the definition gives no Colunas.
int colunasPadrao(const TnField& campo, CampoEditor::Tipo tipo) {
    switch (tipo) {
        case CampoEditor::Tipo::Marca:
        case CampoEditor::Tipo::Lista:
            return 3;
        case CampoEditor::Tipo::Data:
            return 2;
        case CampoEditor::Tipo::Link:
            return 8;
        case CampoEditor::Tipo::ListaMultipla:
            return 6;
        case CampoEditor::Tipo::Texto:
            break;
    }
    if (campo.IsNumeric()) return 2;
    const int tamanho = campo.Size();
    return tamanho <= 4 ? 2 : tamanho <= 20 ? 4 : 6;
}

}  // namespace

TnFrmCad::TnFrmCad(TnDMClientDataSet& modulo, Disposicao disposicao, QWidget* parent)
    : QWidget(parent), modulo_(modulo) {
    const QString caption = modulo.Descricao().Caption();
    setWindowTitle(caption.isEmpty() ? modulo.ClassName() : caption);
    modulo.SetVisual(true);
    // Only a module this screen opens, with its own table; a detail follows its master's rows.
    if (disposicao != Disposicao::Ficha && !modulo.Aberto() && !modulo.SobDemanda() && !modulo.DmMaster() &&
        modulo.nDataSetProvider() && modulo.PacketRecords() <= 0)
        modulo.SetPacketRecords(kPacoteGrade);
    modulo.Configurar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    barra_ = new QToolBar(this);
    barra_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(barra_);
    QWidget* formulario = criarFormulario();
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(formulario);

    TnClientDataSet& ds = modulo.nClientDataSet();
    // The details of the module: pages of their own beside the grid and the form, or under the form.
    auto* paginasDetalhe = new QTabWidget(this);
    paginasDetalhe->setObjectName(u"PaginasDetalhe"_s);
    if (disposicao == Disposicao::Grade) {
        auto* divisor = new QSplitter(Qt::Vertical, this);
        grade_ = new TnGradeDataSet(ds, divisor);
        divisor->addWidget(grade_);
        divisor->addWidget(rolagem);
        divisor->addWidget(paginasDetalhe);
        divisor->setStretchFactor(0, 3);
        divisor->setStretchFactor(1, 2);
        divisor->setStretchFactor(2, 2);
        layout->addWidget(divisor, 1);
    } else if (disposicao == Disposicao::Pagina) {
        grade_ = new TnGradeDataSet(ds, paginasDetalhe);
        paginasDetalhe->addTab(grade_, u"Grade"_s);
        paginasDetalhe->addTab(rolagem, u"Ficha"_s);
        connect(grade_, &QAbstractItemView::doubleClicked, paginasDetalhe,
                [paginasDetalhe] { paginasDetalhe->setCurrentIndex(1); });
        layout->addWidget(paginasDetalhe, 1);
    } else {
        auto* divisor = new QSplitter(Qt::Vertical, this);
        divisor->addWidget(rolagem);
        divisor->addWidget(paginasDetalhe);
        layout->addWidget(divisor, 1);
    }
    criarDetalhes(*paginasDetalhe);
    if (disposicao != Disposicao::Pagina && paginasDetalhe->count() == 0) paginasDetalhe->hide();
    if (grade_ && modulo.PacketRecords() > 0) {
        grade_->modelo().buscarMais = [&modulo] { return modulo.GetNextPacket(); };
    }
    criarAcoes(disposicao);
    criarAcoesModulo();

    observadorDados_ = ds.AddObserver([this](TnDataEvent evento, TnField* campo) {
        if (evento == TnDataEvent::Destroying) return;
        if (evento == TnDataEvent::FieldChanged && campo)
            mostrarCampo(*campo);
        else
            mostrarValores();
        atualizarAcoes();
    });
    observadorEstado_ = modulo.Ed().AddObserver([this](const QString& campo, EdEstado::Aspecto aspecto) {
        aplicarEstado(campo, static_cast<int>(aspecto));
    });
    for (auto it = editores_.cbegin(); it != editores_.cend(); ++it) {
        modulo.Ed().RegistrarControle(it.key(), &it.value()->controle());
        for (EdEstado::Aspecto aspecto :
             {EdEstado::Aspecto::Enabled, EdEstado::Aspecto::Visible, EdEstado::Aspecto::Required,
              EdEstado::Aspecto::ReadOnly, EdEstado::Aspecto::Mask, EdEstado::Aspecto::Style,
              EdEstado::Aspecto::Button})
            aplicarEstado(it.key(), static_cast<int>(aspecto));
    }
    mostrarValores();
    atualizarAcoes();
    if (modulo.GetFormInsercao()) Inserir();
}

TnFrmCad::~TnFrmCad() {
    // The detail screens go while their modules live: the master frees them with itself.
    qDeleteAll(detalhes_);
    detalhes_.clear();
    TnClientDataSet& ds = modulo_.nClientDataSet();
    ds.RemoveObserver(observadorDados_);
    modulo_.Ed().RemoveObserver(observadorEstado_);
    modulo_.Ed().LimparControles();
    try {
        if (editando(ds)) ds.Cancel();
    } catch (...) {
        // The screen is going: a refused cancel leaves the row to the module's holder.
    }
    modulo_.SetVisual(false);
    if (aoLiberar_) aoLiberar_();
}

CampoEditor* TnFrmCad::Editor(const QString& campo) const {
    return editores_.value(campo.toUpper());
}

QWidget* TnFrmCad::criarFormulario() {
    auto* formulario = new QWidget;
    auto* vertical = new QVBoxLayout(formulario);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(2);
    // The fields go on a grid of twelve columns, a new grid for each group a field begins.
    QGridLayout* grade = nullptr;
    TnFraGrupoSeparador* grupo = nullptr;
    int linha = 0;
    int coluna = 0;
    auto novaGrade = [&](QWidget& area) {
        grade = new QGridLayout(&area);
        grade->setContentsMargins(0, 0, 0, 0);
        grade->setHorizontalSpacing(8);
        grade->setVerticalSpacing(2);
        for (int c = 0; c < kColunasFormulario; ++c) grade->setColumnStretch(c, 1);
        linha = 0;
        coluna = 0;
    };
    auto* inicio = new QWidget(formulario);
    vertical->addWidget(inicio);
    novaGrade(*inicio);
    QHash<QString, TnControleColuna*> blocos;

    TnClientDataSet& ds = modulo_.nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TnField& campo = ds.Fields(i);
        const TnDefinicao* def = campo.Definicao().get();
        if (!def || !campo.Visible() || !def->Visible()) continue;
        const QString nome = campo.FieldName();
        if (!def->CaptionSeparador().trimmed().isEmpty()) {
            grupo = new TnFieldSeparador(nome, def->CaptionSeparador().trimmed(), formulario);
            vertical->addWidget(grupo);
            separadores_.append(grupo);
            novaGrade(grupo->Area());
        }
        const CampoEditor::Tipo tipo = CampoEditor::tipoDoCampo(campo);
        const QString rotulo = def->DisplayLabel().isEmpty() ? campo.DisplayLabel() : def->DisplayLabel();
        auto* editor = new CampoEditor(tipo, *def, rotulo, formulario);
        editor->setObjectName(nome);
        if (campo.ReadOnly()) editor->setSomenteLeitura(true);
        if (grupo) grupo->AdicionarControle(editor);
        editor->aoAlterar = [this, nome](const QString& texto) { aplicarTexto(nome, texto); };
        if (tipo == CampoEditor::Tipo::Link) editor->aoPesquisar = [this, nome] { pesquisarLink(nome); };
        editor->aoBotao = [this, nome] { clicarBotao(nome); };
        editores_.insert(nome.toUpper(), editor);
        // The handlers are read at each focus change: a module may set them after the screen opens.
        campoDoControle_.insert(&editor->controle(), nome);
        editor->controle().installEventFilter(this);

        const QString nomeBloco = def->GrupoNome().trimmed();
        if (!nomeBloco.isEmpty()) {
            TnControleColuna*& bloco = blocos[nomeBloco.toUpper()];
            if (!bloco) {
                if (coluna > 0) linha += 2;
                bloco = new TnControleColuna(nomeBloco);
                grade->addWidget(bloco, linha, 0, 1, kColunasFormulario);
                linha += 2;
                coluna = 0;
            }
            // The block's titles name the control: a check box keeps its own text.
            if (tipo != CampoEditor::Tipo::Marca) editor->descartarRotulo();
            bloco->Adicionar(def->GrupoLinha().trimmed(), def->GrupoColuna().trimmed(), editor);
            continue;
        }
        const int largura = std::clamp(def->Colunas() > 0 ? def->Colunas() : colunasPadrao(campo, tipo), 1,
                                       kColunasFormulario);
        if (coluna + largura > kColunasFormulario) {
            linha += 2;
            coluna = 0;
        }
        if (editor->rotulo()) grade->addWidget(editor->rotulo(), linha, coluna, 1, largura);
        grade->addWidget(editor, linha + 1, coluna, 1, largura);
        coluna += largura;
    }
    vertical->addStretch(1);
    return formulario;
}

void TnFrmCad::criarAcoes(Disposicao disposicao) {
    auto acao = [this](const QString& texto, const QString& icone, const QKeySequence& atalho,
                       auto trabalho) {
        QAction* nova = barra_->addAction(QIcon::fromTheme(icone), texto);
        nova->setShortcut(atalho);
        nova->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(nova);
        connect(nova, &QAction::triggered, this, [this, trabalho] { (this->*trabalho)(); });
        return nova;
    };
    actInserir_ = acao(u"Incluir"_s, u"list-add"_s, QKeySequence(Qt::Key_Insert), &TnFrmCad::Inserir);
    actAlterar_ = acao(u"Alterar"_s, u"document-edit"_s, QKeySequence(Qt::Key_F2), &TnFrmCad::Alterar);
    actGravar_ =
        acao(u"Gravar"_s, u"document-save"_s, QKeySequence(Qt::CTRL | Qt::Key_Return), &TnFrmCad::Gravar);
    actCancelar_ = acao(u"Cancelar"_s, u"edit-undo"_s, QKeySequence(Qt::Key_Escape), &TnFrmCad::Cancelar);
    actExcluir_ =
        acao(u"Excluir"_s, u"edit-delete"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), &TnFrmCad::Excluir);
    actAtualizar_ = acao(u"Atualizar"_s, u"view-refresh"_s, QKeySequence(Qt::Key_F5), &TnFrmCad::Atualizar);
    if (disposicao != Disposicao::Ficha) return;
    barra_->addSeparator();
    TnClientDataSet* ds = &modulo_.nClientDataSet();
    const std::pair<QString, std::function<void()>> movimentos[] = {
        {u"Primeiro"_s, [ds] { ds->First(); }},
        {u"Anterior"_s, [ds] { ds->Prior(); }},
        {u"Próximo"_s, [ds] { ds->Next(); }},
        {u"Último"_s, [ds] { ds->Last(); }},
    };
    for (const auto& [texto, mover] : movimentos) {
        QAction* nova = barra_->addAction(texto);
        connect(nova, &QAction::triggered, this, [this, mover] { executar(mover); });
    }
}

void TnFrmCad::criarAcoesModulo() {
    TnActionList* acoes = modulo_.AcoesTela();
    if (!acoes) return;
    bool primeira = true;
    for (int i = 0; i < acoes->Count(); ++i) {
        TnAction& acao = acoes->Action(i);
        if (!acao.Visible()) continue;
        if (primeira) barra_->addSeparator();
        primeira = false;
        QAction* nova = barra_->addAction(vorb::icons::iconeImagem(acao.ImageIndex()), acao.Caption());
        nova->setObjectName(acao.Name());
        nova->setToolTip(acao.Hint().isEmpty() ? acao.Caption() : acao.Hint());
        TnAction* origem = &acao;
        connect(nova, &QAction::triggered, this,
                [this, origem] { executar([origem] { origem->Execute(); }); });
        acoesModulo_ << nova;
        origemAcoesModulo_ << origem;
    }
}

bool TnFrmCad::executar(const std::function<void()>& trabalho) {
    return Nutilform::executarTratandoErros([&] {
        try {
            trabalho();
        } catch (const EnField& erro) {
            // The user is led to the field the message names, then reads the message.
            if (erro.owner().isEmpty())
                if (CampoEditor* editor = Editor(erro.fieldName())) editor->focar();
            throw;
        }
    });
}

void TnFrmCad::aplicarTexto(const QString& campo, const QString& texto) {
    if (aplicando_) return;
    aplicando_ = true;
    TnClientDataSet& ds = modulo_.nClientDataSet();
    const bool aplicado = executar([&] {
        if (ds.State() == dsBrowse) ds.Edit();
        ds.FieldByName(campo).SetText(texto);
    });
    aplicando_ = false;
    if (!aplicado) {
        // The value typed was refused: the control shows the field's value again.
        if (TnField* field = ds.FindField(campo)) mostrarCampo(*field);
        if (CampoEditor* editor = Editor(campo)) editor->focar();
    }
}

// The field's button runs its routine over what was typed in the control so far.
void TnFrmCad::clicarBotao(const QString& nome) {
    CampoEditor* editor = Editor(nome);
    if (editor) editor->confirmar();
    executar([&] { modulo_.nClientDataSet().FieldByName(nome).DoButtonClick(); });
}

void TnFrmCad::pesquisarLink(const QString& nome) {
    executar([&] {
        TnClientDataSet& ds = modulo_.nClientDataSet();
        TnField& campo = ds.FieldByName(nome);
        const TnDefinicao& def = *campo.Definicao();
        const QString classe = def.LinkLookupDataSetNome();
        if (classe.isEmpty()) return;
        const auto preparar = [&](TnDMClientDataSet& consulta) {
            if (!montarFiltroLookup_) return;
            TnClientDataSet& linhas = consulta.nClientDataSet();
            const QString filtro = montarFiltroLookup_(nome, linhas.Filtered() ? linhas.Filter() : QString());
            linhas.SetFilter(filtro);
            linhas.SetFiltered(!filtro.trimmed().isEmpty());
        };
        Nutilform::PesquisarClasse(
            classe, this, campo.Text(), preparar, [&](const TnClientDataSet& escolhida) {
                const QStringList chaves = def.ChavesLigacao(campo.FieldName());
                const QStringList colunas = def.ChavesLookup(campo.FieldName());
                if (ds.State() == dsBrowse) ds.Edit();
                for (int i = 0; i < chaves.size() && i < colunas.size(); ++i)
                    ds.FieldByName(chaves[i]).SetValue(escolhida.FieldByName(colunas[i]).Value());
            });
    });
    if (CampoEditor* editor = Editor(nome)) editor->focar();
}

void TnFrmCad::mostrarCampo(TnField& campo) {
    CampoEditor* editor = Editor(campo.FieldName());
    if (!editor) return;
    const TnClientDataSet& ds = modulo_.nClientDataSet();
    const bool semLinha = !ds.Active() || (ds.IsEmpty() && !editando(ds));
    QString texto;
    if (!semLinha) {
        switch (editor->tipo()) {
            case CampoEditor::Tipo::Texto:
            case CampoEditor::Tipo::Link:
                texto = editando(ds) ? campo.Text() : campo.DisplayText();
                break;
            default:
                texto = campo.AsString();
        }
    }
    editor->setTexto(texto);
    if (editor->tipo() != CampoEditor::Tipo::Link) return;
    QString resultado;
    const QString camposResultado = campo.Definicao()->LinkLookupResultField();
    if (!semLinha && !camposResultado.isEmpty()) {
        try {
            const QVariant valor = modulo_.EdFindValueDataSetLookup(campo.FieldName(), camposResultado);
            resultado = valor.typeId() == QMetaType::QVariantList ? valor.toStringList().join(u" - "_s)
                                                                  : valor.toString();
        } catch (const EnError&) {
            // A lookup that cannot be read leaves the description blank; the code is still shown.
        }
    }
    editor->setResultado(resultado);
}

void TnFrmCad::mostrarValores() {
    TnClientDataSet& ds = modulo_.nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) mostrarCampo(ds.Fields(i));
}

void TnFrmCad::aplicarEstado(const QString& campo, int codigo) {
    CampoEditor* editor = Editor(campo);
    if (!editor) return;
    const EdEstado& ed = modulo_.Ed();
    switch (static_cast<EdEstado::Aspecto>(codigo)) {
        case EdEstado::Aspecto::Enabled:
            editor->setHabilitado(ed.Enabled(campo));
            break;
        case EdEstado::Aspecto::Visible:
            editor->setVisible(ed.Visible(campo));
            if (editor->rotulo()) editor->rotulo()->setVisible(ed.Visible(campo));
            for (TnFraGrupoSeparador* grupo : std::as_const(separadores_)) grupo->Atualizar();
            break;
        case EdEstado::Aspecto::Required:
            editor->setObrigatorio(ed.Required(campo));
            break;
        case EdEstado::Aspecto::ReadOnly: {
            const TnField* field = modulo_.nClientDataSet().FindField(campo);
            editor->setSomenteLeitura(ed.ReadOnly(campo) || (field && field->ReadOnly()));
            break;
        }
        case EdEstado::Aspecto::Focus:
            editor->focar();
            break;
        case EdEstado::Aspecto::SelectContents:
            editor->selecionarConteudo();
            break;
        case EdEstado::Aspecto::CursorAtEnd:
            editor->cursorNoFim();
            break;
        case EdEstado::Aspecto::NextControl:
            if (QWidget* proximo = editor->controle().nextInFocusChain())
                proximo->setFocus(Qt::TabFocusReason);
            break;
        case EdEstado::Aspecto::Clear:
            if (TnField* field = modulo_.nClientDataSet().FindField(campo)) mostrarCampo(*field);
            break;
        case EdEstado::Aspecto::Mask:
            editor->setMascara(ed.Mask(campo));
            break;
        case EdEstado::Aspecto::Style:
            editor->setEstilo(ed.Style(campo));
            break;
        case EdEstado::Aspecto::Button:
            editor->setBotao(ed.Button(campo));
            break;
        case EdEstado::Aspecto::Items:
            if (const TnField* field = modulo_.nClientDataSet().FindField(campo); field && field->Definicao())
                editor->setItens(field->Definicao()->NomesValores());
            break;
    }
}

void TnFrmCad::atualizarAcoes() {
    const TnClientDataSet& ds = modulo_.nClientDataSet();
    const bool emEdicao = editando(ds);
    const bool temLinha = ds.Active() && !ds.IsEmpty();
    const bool inserir = modulo_.TelaPermiteInserir();
    const bool excluir = modulo_.TelaPermiteExcluir();
    actInserir_->setVisible(inserir);
    actInserir_->setEnabled(inserir && ds.Active() && !emEdicao);
    actAlterar_->setEnabled(temLinha && !emEdicao);
    actExcluir_->setVisible(excluir);
    actExcluir_->setEnabled(excluir && temLinha && !emEdicao);
    for (int i = 0; i < acoesModulo_.size(); ++i)
        acoesModulo_[i]->setEnabled(origemAcoesModulo_[i]->Enabled());
    actAtualizar_->setEnabled(!emEdicao);
    actGravar_->setEnabled(emEdicao);
    actCancelar_->setEnabled(emEdicao);
    if (grade_) grade_->setEnabled(!emEdicao || ds.State() == dsEdit);
}

bool TnFrmCad::Inserir() {
    if (!modulo_.TelaPermiteInserir()) return false;
    if (!executar([&] { modulo_.nClientDataSet().Append(); })) return false;
    for (int i = 0; i < modulo_.nClientDataSet().FieldCount(); ++i) {
        CampoEditor* editor = Editor(modulo_.nClientDataSet().Fields(i).FieldName());
        if (editor && editor->isVisibleTo(this) && editor->isEnabled()) {
            editor->focar();
            break;
        }
    }
    return true;
}

bool TnFrmCad::Alterar() {
    return executar([&] { modulo_.nClientDataSet().Edit(); });
}

bool TnFrmCad::Gravar() {
    for (CampoEditor* editor : std::as_const(editores_)) editor->confirmar();
    TnClientDataSet& ds = modulo_.nClientDataSet();
    const bool inserindo = ds.State() == dsInsert;
    if (!executar([&] {
            if (editando(ds)) ds.Post();
        }))
        return false;
    if (inserindo && modulo_.AutoInsert()) return Inserir();
    return true;
}

bool TnFrmCad::Cancelar() {
    return executar([&] { modulo_.nClientDataSet().Cancel(); });
}

bool TnFrmCad::Excluir() {
    TnClientDataSet& ds = modulo_.nClientDataSet();
    if (!modulo_.TelaPermiteExcluir() || !ds.Active() || ds.IsEmpty()) return false;
    if (Ndialogs::nMessageDlg(u"Deseja excluir o registro?"_s, Ndialogs::TipoDialogo::Confirmacao,
                              {Ndialogs::BotaoSim, Ndialogs::BotaoNao}, 1) != 0)
        return false;
    return executar([&] { ds.Delete(); });
}

bool TnFrmCad::Atualizar() {
    return executar([&] { modulo_.Refresh(); });
}

bool TnFrmCad::PodeFechar() {
    // The details first: their rows belong to the master's current row.
    for (TnFrmCad* detalhe : std::as_const(detalhes_))
        if (!detalhe->PodeFechar()) return false;
    TnClientDataSet& ds = modulo_.nClientDataSet();
    for (CampoEditor* editor : std::as_const(editores_)) editor->confirmar();
    if (editando(ds) && ds.Modified()) {
        const int resposta =
            Ndialogs::nMessageDlg(u"Deseja gravar as alterações?"_s, Ndialogs::TipoDialogo::Confirmacao,
                                  {Ndialogs::BotaoSim, Ndialogs::BotaoNao, Ndialogs::BotaoCancelar}, 0);
        return !(resposta == 2 || (resposta == 0 && !Gravar()) || (resposta == 1 && !Cancelar()));
    }
    if (editando(ds)) Cancelar();
    return true;
}

void TnFrmCad::closeEvent(QCloseEvent* evento) {
    if (!PodeFechar()) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

bool TnFrmCad::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut) return QWidget::eventFilter(objeto, evento);
    const auto achado = campoDoControle_.constFind(objeto);
    if (achado == campoDoControle_.cend()) return QWidget::eventFilter(objeto, evento);
    TnClientDataSet& ds = modulo_.nClientDataSet();
    TnField* campo = ds.FindField(*achado);
    // The control commits before the field's OnExit reads it (its own commit comes after this filter).
    if (tipo == QEvent::FocusOut)
        if (CampoEditor* editor = Editor(*achado)) editor->confirmar();
    if (campo && editando(ds)) {
        const TnField::TFieldNotifyEvent& tratador = tipo == QEvent::FocusIn ? campo->OnEnter : campo->OnExit;
        if (tratador) Nutilform::executarTratandoErros([&] { tratador(*campo); });
    }
    return QWidget::eventFilter(objeto, evento);
}

void TnFrmCad::criarDetalhes(QTabWidget& paginas) {
    for (const DetalheDescrito& info : modulo_.InfoDetalhes()) {
        TnDMClientDataSet* detalhe = nullptr;
        executar([&] { detalhe = modulo_.CriarDetalhe(info.Classe); });
        if (!detalhe) continue;
        auto* tela = new TnFrmCadGrid(*detalhe, &paginas);
        const QString caption = detalhe->Descricao().Caption();
        paginas.addTab(tela, caption.isEmpty() ? detalhe->ClassName() : caption);
        detalhes_.append(tela);
    }
}
