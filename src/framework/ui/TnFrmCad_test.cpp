#include "framework/ui/TnFrmCad.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/registers/HaskDMEstado.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/SeparadoresTela.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCons.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

// The register of states as a module may configure its screen: groups, a block of the two
// rates, a mask and a style that follow the row, and the municipalities as a detail page.
class TTesteDMEstadoBlocos : public THaskDMEstado {};
VORB_REGISTRAR_CLASSE(TTesteDMEstadoBlocos)

// A register with commands of its own, a multiple list and the standard insert and delete under
// its control.
class TTesteDMEstadoOpcoes : public THaskDMEstado {
  public:
    static inline bool inserir = true;
    static inline bool excluir = true;
    static inline QStringList executadas;

    TTesteDMEstadoOpcoes() {
        acoes_.Criar()
            .SetName(u"actRegioes"_s)
            .SetCaption(u"Regiões"_s)
            .SetHint(u"Abre as regiões"_s)
            .SetOnExecute([](TnAction& acao) { executadas << acao.Name(); });
        acoes_.Criar().SetName(u"actOculta"_s).SetCaption(u"Oculta"_s).SetVisible(false);
        acoes_.Criar().SetName(u"actDesabilitada"_s).SetCaption(u"Desabilitada"_s).SetEnabled(false);
    }
    TnActionList* AcoesTela() override { return &acoes_; }
    bool TelaPermiteInserir() const override { return inserir; }
    bool TelaPermiteExcluir() const override { return excluir; }

  private:
    TnActionList acoes_;
};
VORB_REGISTRAR_CLASSE(TTesteDMEstadoOpcoes)

namespace {

const RegistroDescricaoModulo descricaoOpcoes("TTesteDMEstadoOpcoes", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.campo(u"NOMEESTADO"_s)
        .TipoControle(TnTipoControle::ntcListaMultipla)
        .NomesValores({u"Norte=1"_s, u"Sul=2"_s, u"Leste=3"_s});
});

const RegistroDescricaoModulo descricaoBlocos("TTesteDMEstadoBlocos", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.Caption(u"Estados em blocos"_s).Detalhe(u"THaskDMMunicipio"_s, u"SIGLAESTADO"_s, u"SIGLAESTADO"_s);
    d.campo(u"NOMEESTADO"_s).ExpressaoStyle(u"IF(IGUAL(ESTADOBRASIL, 0), \"erro negrito\", \"\")"_s);
    d.campo(u"CODIGOIBGE"_s).ExpressaoMask(u"IF(IGUAL(ESTADOBRASIL, 1), \"99\", \"\")"_s);
    d.campo(u"ALIQICMSINTERNA"_s)
        .CaptionSeparador(u"ICMS"_s)
        .GrupoNome(u"Aliquotas"_s)
        .GrupoLinha(u"Alíquota"_s)
        .GrupoColuna(u"Interna"_s);
    d.campo(u"ALIQICMSEXTERNA"_s)
        .GrupoNome(u"Aliquotas"_s)
        .GrupoLinha(u"Alíquota"_s)
        .GrupoColuna(u"Interestadual"_s);
    d.campo(u"SIMPLESFEDERAL"_s)
        .CaptionSeparador(u"Simples Nacional"_s)
        .ExpressaoVisible(u"IGUAL(ESTADOBRASIL, 1)"_s);
    d.campo(u"ALIQSIMPLESFEDERAL"_s).ExpressaoVisible(u"IGUAL(ESTADOBRASIL, 1)"_s);
});

// A register whose value list a rule changes while the screen is open.
class TTesteDMEstadoLista : public THaskDMEstado {};
VORB_REGISTRAR_CLASSE(TTesteDMEstadoLista)

const RegistroDescricaoModulo descricaoLista("TTesteDMEstadoLista", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.campo(u"MASCINSCRESTAD"_s).NomesValores({u"Antiga=1"_s, u"Nova=2"_s});
});

// A register whose name field has a button that runs a routine of the module.
class TTesteDMEstadoBotao : public THaskDMEstado {
  public:
    void DataModuleCreate() override {
        THaskDMEstado::DataModuleCreate();
        RegistrarHandler(u"nClientDataSetNOMEESTADODefIntButtonClick"_s,
                         TnHandlerCampo([this](TnField& nome) {
                             if (nClientDataSet().State() == dsBrowse) nClientDataSet().Edit();
                             nome.SetAsString(u"Escolhido"_s);
                         }));
    }
};
VORB_REGISTRAR_CLASSE(TTesteDMEstadoBotao)

const RegistroDescricaoModulo descricaoBotao("TTesteDMEstadoBotao", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.campo(u"NOMEESTADO"_s).DefOnButtonClick(u"nClientDataSetNOMEESTADODefIntButtonClick"_s);
});

// The child of that type (the screen classes carry no meta-object: findChild cannot tell them).
template <class T>
T* filho(QWidget& pai, const QString& nome = QString()) {
    for (QWidget* candidato : pai.findChildren<QWidget*>(nome))
        if (auto* achado = dynamic_cast<T*>(candidato)) return achado;
    return nullptr;
}

// Types into a control as a person would: the keys, then Enter.
void digitar(QWidget& controle, const QString& texto) {
    controle.setFocus();
    for (QChar c : texto) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&controle, &pressionada);
    }
    vorb::screen_tests::teclar(controle, Qt::Key_Return);
}

class TelaCadastro : public TestDatabase {
  protected:
    void TearDown() override {
        tela_.reset();
        Nutilform::DestruirTodosDM();
        TestDatabase::TearDown();
    }

    TnFrmCad& abrir(const QString& classe = u"THaskDMEstado"_s) {
        PedidoAbrirClasse pedido;
        pedido.tipo = PedidoAbrirClasse::Tipo::Cadastro;
        pedido.classe = classe;
        Nutilform::InstalarTelasGeradas();
        tela_ = Nutilform::CriarTela(pedido);
        auto* cadastro = dynamic_cast<TnFrmCad*>(tela_.get());
        if (!cadastro) throw std::runtime_error("sem tela de cadastro");
        cadastro->resize(900, 600);
        cadastro->show();
        cadastro->activateWindow();
        QApplication::processEvents();
        return *cadastro;
    }

    static QLineEdit& linha(TnFrmCad& tela, const QString& campo) {
        return dynamic_cast<QLineEdit&>(tela.Editor(campo)->controle());
    }

    static int quantos(const QString& condicao) {
        return TnDMSQLDataSet::PegarQtdRegistro(u"ESTADO"_s, u"SIGLAESTADO"_s, condicao);
    }

    RespostasDialogo respostas_;
    std::unique_ptr<QWidget> tela_;
};

TEST_F(TelaCadastro, TheGridShowsTheRowsAndTheFormTheFieldsOfTheDefinitions) {
    TnFrmCad& tela = abrir();
    ASSERT_NE(dynamic_cast<TnFrmCadGrid*>(&tela), nullptr);
    EXPECT_EQ(tela.windowTitle(), u"Estados"_s);
    ModeloGradeDataSet& grade = tela.Grade()->modelo();
    EXPECT_EQ(grade.rowCount(), 28);  // with the foreign place "EX"
    EXPECT_EQ(grade.headerData(0, Qt::Horizontal).toString(), u"Sigla"_s);
    EXPECT_EQ(grade.index(0, 0).data().toString(), u"AC"_s);

    CampoEditor& sigla = *tela.Editor(u"SIGLAESTADO"_s);
    EXPECT_EQ(sigla.rotulo()->text(), u"Sigla"_s);
    EXPECT_EQ(sigla.controle().toolTip(), u"Informe a sigla do estado"_s);
    EXPECT_EQ(sigla.texto(), u"AC"_s);
    EXPECT_EQ(tela.Editor(u"ESTADOBRASIL"_s)->tipo(), CampoEditor::Tipo::Marca);
    EXPECT_EQ(tela.Editor(u"ALIQICMSINTERNA"_s)->tipo(), CampoEditor::Tipo::Texto);

    // Choosing a row in the grid moves the module there and the form follows.
    tela.Grade()->selectRow(26);
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), u"SP"_s);
    EXPECT_EQ(sigla.texto(), u"SP"_s);
    EXPECT_EQ(tela.Editor(u"NOMEESTADO"_s)->texto(), u"São Paulo"_s);
}

TEST_F(TelaCadastro, TypingIntoTheFormAndPostingStoresTheRow) {
    TnFrmCad& tela = abrir();
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, u"SIGLAESTADO"_s), u"zz"_s);
    EXPECT_EQ(linha(tela, u"SIGLAESTADO"_s).text(), u"ZZ"_s);
    digitar(linha(tela, u"NOMEESTADO"_s), u"Zona Estrangeira"_s);
    // A foreign place: the IBGE code is disabled by the module's rule, on the screen too.
    CampoEditor& ibge = *tela.Editor(u"CODIGOIBGE"_s);
    EXPECT_TRUE(ibge.isEnabled());
    dynamic_cast<QCheckBox&>(tela.Editor(u"ESTADOBRASIL"_s)->controle()).click();
    EXPECT_FALSE(ibge.isEnabled());

    ASSERT_TRUE(tela.Gravar());
    EXPECT_EQ(quantos(u"SIGLAESTADO = 'ZZ' and NOMEESTADO = 'Zona Estrangeira' and ESTADOBRASIL = '0'"_s), 1);
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 29);
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsBrowse);
}

TEST_F(TelaCadastro, AValueTheFieldCannotTakeIsRefusedAtTheControlAndTheRowStaysInEdit) {
    TnFrmCad& tela = abrir();
    respostas_.responder(u"Ok"_s, u"Alíquota ICMS interna"_s);
    tela.Grade()->selectRow(25);
    digitar(linha(tela, u"ALIQICMSINTERNA"_s), u"abc"_s);
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(linha(tela, u"ALIQICMSINTERNA"_s).text(), ds.FieldByName(u"ALIQICMSINTERNA").Text());
    EXPECT_EQ(respostas_.pendentes(), 0);
}

TEST_F(TelaCadastro, AFieldErrorAtPostFocusesTheFieldsControl) {
    TnFrmCad& tela = abrir();
    respostas_.responder(u"Ok"_s, u"Informe o nome do estado."_s);
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, u"SIGLAESTADO"_s), u"XY"_s);
    EXPECT_FALSE(tela.Gravar());
    EXPECT_EQ(respostas_.pendentes(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(u"NOMEESTADO"_s)->controle());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsInsert);
}

TEST_F(TelaCadastro, TheModulesFieldStateReachesTheControls) {
    TnFrmCad& tela = abrir();
    TnDMClientDataSet& modulo = tela.Modulo();
    CampoEditor& nome = *tela.Editor(u"NOMEESTADO"_s);
    modulo.EdEnabledField(u"NOMEESTADO"_s, false);
    EXPECT_FALSE(nome.isEnabled());
    modulo.EdEnabledField(u"NOMEESTADO"_s, true);
    EXPECT_TRUE(nome.isEnabled());
    modulo.EdVisibleField(u"MASCINSCRESTAD"_s, false);
    EXPECT_FALSE(tela.Editor(u"MASCINSCRESTAD"_s)->isVisible());
    modulo.EdReadOnlyField(u"NOMEESTADO"_s, true);
    EXPECT_TRUE(dynamic_cast<QLineEdit&>(nome.controle()).isReadOnly());
    EXPECT_EQ(modulo.EdFindFieldControl(u"NOMEESTADO"_s), &nome.controle());
    modulo.EdFocusedField(u"SIGLAESTADO"_s);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(u"SIGLAESTADO"_s)->controle());
}

TEST_F(TelaCadastro, AListsNewItemsReachItsControlAndTheValueShownStays) {
    TnFrmCad& tela = abrir(u"TTesteDMEstadoLista"_s);
    TnDMClientDataSet& modulo = tela.Modulo();
    auto& lista = dynamic_cast<QComboBox&>(tela.Editor(u"MASCINSCRESTAD"_s)->controle());
    TnField& campo = modulo.nClientDataSet().FieldByName(u"MASCINSCRESTAD");
    modulo.nClientDataSet().Edit();
    campo.SetAsString(u"2"_s);
    campo.Definicao()->SetNomesValores({u"Nova=2"_s, u"Outra=3"_s});
    modulo.Ed().Notificar(campo.FieldName(), EdEstado::Aspecto::Items);
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i) itens << lista.itemText(i);
    EXPECT_EQ(itens, (QStringList{QString(), u"Nova"_s, u"Outra"_s}));
    EXPECT_EQ(lista.currentData().toString(), u"2"_s);
    modulo.nClientDataSet().Cancel();
}

TEST_F(TelaCadastro, TheGridWaitsWhileControlsAreDisabled) {
    TnFrmCad& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    ds.DisableControls();
    ds.SetFilter(u"SIGLAESTADO like 'S%'"_s);
    ds.SetFiltered(true);
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 28);
    ds.EnableControls();
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 3);  // SC, SE, SP
}

TEST_F(TelaCadastro, TheLookupScreenSearchesAndAnswersTheChosenRow) {
    auto* consulta = Nutilform::CriarDM<TnDMClientDataSet>(u"HaskDCEstado"_s);
    ASSERT_NE(consulta, nullptr);
    TnFrmConsGrid tela(*consulta);
    EXPECT_EQ(tela.LinhasVisiveis(), 28);
    tela.Pesquisa().setText(u"rio"_s);
    EXPECT_EQ(tela.LinhasVisiveis(), 4);  // EX (Exterior), RJ, RN, RS
    tela.Grade().setCurrentIndex(tela.Grade().model()->index(2, 0));
    ASSERT_TRUE(tela.Escolher());
    EXPECT_EQ(consulta->nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), u"RN"_s);

    // Modally, as a link's search button opens it: Enter chooses the first row left.
    vorb::screen_tests::aoAbrirModal([](QWidget& dialogo) {
        QLineEdit* pesquisa = dialogo.findChild<QLineEdit*>();
        pesquisa->setText(u"santa"_s);
        vorb::screen_tests::teclar(*pesquisa, Qt::Key_Return);
    });
    EXPECT_TRUE(Nutilform::PesquisarConsulta(*consulta, nullptr));
    EXPECT_EQ(consulta->nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), u"SC"_s);
}

TEST_F(TelaCadastro, ALargeRegisterOpensWithItsFirstRowsAndReadsMoreAsTheGridScrolls) {
    nDMConexao().StartTransaction();
    for (int codigo = 1; codigo <= 1120; ++codigo)
        nDMConexao().ExecuteCommand(
            u"insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) "
            "values ('SC', :pCodigo, :pNome)"_s,
            {codigo, u"MUNICÍPIO %1"_s.arg(codigo)});
    nDMConexao().Commit();

    TnFrmCad& tela = abrir(u"THaskDMMunicipio"_s);
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    ModeloGradeDataSet& grade = tela.Grade()->modelo();
    EXPECT_EQ(ds.RecordCount(), 500);
    EXPECT_EQ(grade.rowCount(), 500);
    tela.Grade()->scrollToBottom();  // the view asks for the next packet at the bottom
    QApplication::processEvents();
    EXPECT_EQ(grade.rowCount(), 1000);
    while (grade.canFetchMore({})) grade.fetchMore({});
    EXPECT_EQ(grade.rowCount(), 1120);
    EXPECT_EQ(ds.RecordCount(), 1120);

    // A row stored at the end is not read a second time by a later packet.
    ASSERT_TRUE(tela.Inserir());
    ds.FieldByName(u"SIGLAESTADO").SetAsString(u"SC"_s);
    ds.FieldByName(u"CODIGOMUNIC").SetAsInteger(5000);
    ds.FieldByName(u"NOMEMUNIC").SetAsString(u"NOVO"_s);
    ASSERT_TRUE(tela.Gravar());
    while (grade.canFetchMore({})) grade.fetchMore({});
    EXPECT_EQ(ds.RecordCount(), 1121);
    EXPECT_EQ(grade.rowCount(), 1121);
    QSet<QString> codigos;
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        codigos.insert(grade.index(linha, 1).data().toString());
    EXPECT_EQ(codigos.size(), 1121);
}

TEST_F(TelaCadastro, OpeningOnARowOfALargeRegisterReadsThatRow) {
    nDMConexao().StartTransaction();
    for (int codigo = 1; codigo <= 600; ++codigo)
        nDMConexao().ExecuteCommand(
            u"insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) "
            "values ('SC', :pCodigo, :pNome)"_s,
            {codigo, u"MUNICÍPIO %1"_s.arg(codigo)});
    nDMConexao().Commit();
    PedidoAbrirClasse pedido;
    pedido.classe = u"THaskDMMunicipio"_s;
    pedido.valores = {{u"SIGLAESTADO"_s, u"SC"_s}, {u"CODIGOMUNIC"_s, 580}};
    Nutilform::InstalarTelasGeradas();
    tela_ = Nutilform::CriarTela(pedido);
    auto* tela = dynamic_cast<TnFrmCad*>(tela_.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Editor(u"NOMEMUNIC"_s)->texto(), u"MUNICÍPIO 580"_s);
}

TEST_F(TelaCadastro, GroupsBlocksMasksStylesAndDetailsComeFromTheModulesDefinitions) {
    nDMConexao().ExecuteCommand(
        u"insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) "
        "values ('SC', 4205407, 'Florianópolis')"_s);
    TnFrmCad& tela = abrir(u"TTesteDMEstadoBlocos"_s);
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();

    auto* icms = filho<TnFraGrupoSeparador>(tela, u"SeparadorALIQICMSINTERNA"_s);
    ASSERT_NE(icms, nullptr);
    EXPECT_EQ(icms->Titulo(), u"ICMS"_s);
    EXPECT_FALSE(icms->CheckBoxVisivel());
    auto* bloco = filho<TnControleColuna>(*icms);
    ASSERT_NE(bloco, nullptr);
    EXPECT_EQ(bloco->Colunas(), (QStringList{u"Interna"_s, u"Interestadual"_s}));
    EXPECT_EQ(bloco->Controle(u"Alíquota"_s, u"Interestadual"_s), tela.Editor(u"ALIQICMSEXTERNA"_s));
    EXPECT_EQ(tela.Editor(u"ALIQICMSEXTERNA"_s)->rotulo(),
              nullptr);  // the block's titles name it
    // The group's check box folds its area.
    icms->SetCheckBoxVisivel(true);
    icms->SetAberto(false);
    EXPECT_TRUE(icms->Area().isHidden());
    icms->SetAberto(true);

    auto* simples = filho<TnFraGrupoSeparador>(tela, u"SeparadorSIMPLESFEDERAL"_s);
    ASSERT_NE(simples, nullptr);
    ASSERT_TRUE(ds.Locate(u"SIGLAESTADO"_s, u"SC"_s));
    EXPECT_FALSE(simples->isHidden());
    auto& ibge = dynamic_cast<QLineEdit&>(tela.Editor(u"CODIGOIBGE"_s)->controle());
    EXPECT_EQ(ibge.inputMask(), u"00;_"_s);  // two optional digits
    EXPECT_EQ(ibge.text(), u"42"_s);
    EXPECT_TRUE(tela.Editor(u"NOMEESTADO"_s)->controle().styleSheet().isEmpty());

    // The foreign place: the Simples group has no visible field and goes; the mask and style follow.
    ASSERT_TRUE(ds.Locate(u"SIGLAESTADO"_s, u"EX"_s));
    EXPECT_TRUE(simples->isHidden());
    EXPECT_TRUE(ibge.inputMask().isEmpty());
    EXPECT_EQ(tela.Editor(u"NOMEESTADO"_s)->controle().styleSheet(), u"color: #c62828; font-weight: bold"_s);

    // The municipalities of the state are a page of their own, following the state's row.
    ASSERT_EQ(tela.Detalhes().size(), 1);
    TnFrmCad& municipios = *tela.Detalhes().first();
    EXPECT_EQ(municipios.Grade()->modelo().rowCount(), 0);
    tela.Grade()->selectRow(24);  // SC
    EXPECT_EQ(ds.FieldByName(u"SIGLAESTADO").AsString(), u"SC"_s);
    EXPECT_EQ(municipios.Grade()->modelo().rowCount(), 1);
    // A new municipality takes the state of the master row.
    ASSERT_TRUE(municipios.Inserir());
    EXPECT_EQ(municipios.Editor(u"SIGLAESTADO"_s)
                  ? municipios.Modulo().nClientDataSet().FieldByName(u"SIGLAESTADO").AsString()
                  : QString(),
              u"SC"_s);
    ASSERT_TRUE(municipios.Cancelar());

    tela.resize(900, 760);
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela.grab().save(pasta + u"/cadastro-blocos.png"_s));
}

TEST_F(TelaCadastro, AMultipleListTicksItsValuesAndStoresThemJoinedBySemicolons) {
    TTesteDMEstadoOpcoes::inserir = true;
    TnFrmCad& tela = abrir(u"TTesteDMEstadoOpcoes"_s);
    CampoEditor& editor = *tela.Editor(u"NOMEESTADO"_s);
    ASSERT_EQ(editor.tipo(), CampoEditor::Tipo::ListaMultipla);
    auto& lista = dynamic_cast<QListWidget&>(editor.controle());
    // The first row's name is no value of the list: shown ticked after the list's items.
    ASSERT_EQ(lista.count(), 4);
    EXPECT_EQ(lista.item(1)->text(), u"Sul"_s);
    EXPECT_EQ(lista.item(3)->text(), u"Acre"_s);
    EXPECT_EQ(editor.texto(), u"Acre"_s);

    // Shown from the stored text: known values ticked, an unknown one kept as a ticked item.
    editor.setTexto(u"3; 1;9"_s);
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista.item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(editor.texto(), u"1;3;9"_s);  // in the list's order
    editor.setTexto(QString());
    EXPECT_EQ(editor.texto(), QString());

    // Ticking as a person would stores the values in the list's order.
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, u"SIGLAESTADO"_s), u"zz"_s);
    lista.item(2)->setCheckState(Qt::Checked);
    lista.item(0)->setCheckState(Qt::Checked);
    dynamic_cast<QCheckBox&>(tela.Editor(u"ESTADOBRASIL"_s)->controle()).click();
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"NOMEESTADO").AsString(), u"1;3"_s);
    ASSERT_TRUE(tela.Gravar());
    EXPECT_EQ(quantos(u"SIGLAESTADO = 'ZZ' and NOMEESTADO = '1;3'"_s), 1);
}

TEST_F(TelaCadastro, TheModulesOwnCommandsBecomeButtonsAndItCanSwitchOffInsertAndDelete) {
    TTesteDMEstadoOpcoes::executadas.clear();
    TTesteDMEstadoOpcoes::inserir = false;
    TTesteDMEstadoOpcoes::excluir = false;
    TnFrmCad& tela = abrir(u"TTesteDMEstadoOpcoes"_s);
    auto acao = [&tela](const QString& texto) -> QAction* {
        for (QAction* item : tela.BarraFerramentas().actions())
            if (item->text() == texto) return item;
        return nullptr;
    };
    // The invisible command gets no button; the disabled one a disabled button.
    ASSERT_EQ(tela.AcoesModulo().size(), 2);
    EXPECT_EQ(tela.AcoesModulo()[0]->text(), u"Regiões"_s);
    EXPECT_EQ(tela.AcoesModulo()[0]->toolTip(), u"Abre as regiões"_s);
    EXPECT_TRUE(tela.AcoesModulo()[0]->isEnabled());
    EXPECT_FALSE(tela.AcoesModulo()[1]->isEnabled());
    EXPECT_EQ(acao(u"Oculta"_s), nullptr);
    tela.AcoesModulo()[0]->trigger();
    EXPECT_EQ(TTesteDMEstadoOpcoes::executadas, QStringList{u"actRegioes"_s});

    // Insert and delete are off: no buttons, and the keys do nothing.
    EXPECT_FALSE(acao(u"Incluir"_s)->isVisible());
    EXPECT_FALSE(acao(u"Excluir"_s)->isVisible());
    EXPECT_TRUE(acao(u"Alterar"_s)->isVisible());
    EXPECT_FALSE(tela.Inserir());
    EXPECT_FALSE(tela.Excluir());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsBrowse);
    EXPECT_EQ(quantos(u"1 = 1"_s), 28);

    // Asked again as the rows change.
    TTesteDMEstadoOpcoes::inserir = true;
    TTesteDMEstadoOpcoes::excluir = true;
    ASSERT_TRUE(tela.Alterar());
    ASSERT_TRUE(tela.Cancelar());
    EXPECT_TRUE(acao(u"Incluir"_s)->isVisible());
    EXPECT_TRUE(acao(u"Excluir"_s)->isVisible());
}

TEST_F(TelaCadastro, AFieldsEnterAndExitHandlersRunAsTheFocusMovesWhileTheRowIsTyped) {
    TnFrmCad& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    QStringList ocorridos;
    // Entering proposes a name from the code; leaving the code sees what was typed in it.
    ds.FieldByName(u"NOMEESTADO").OnEnter = [&](TnField& nome) {
        ocorridos << u"entrou"_s;
        if (nome.IsNull()) nome.SetAsString(u"Estado "_s + ds.FieldByName(u"SIGLAESTADO").AsString());
    };
    ds.FieldByName(u"SIGLAESTADO").OnExit = [&](TnField& sigla) {
        ocorridos << u"saiu "_s + sigla.AsString();
    };

    // Browsing, the focus moves without running them.
    linha(tela, u"SIGLAESTADO"_s).setFocus();
    linha(tela, u"NOMEESTADO"_s).setFocus();
    EXPECT_TRUE(ocorridos.isEmpty());

    ASSERT_TRUE(tela.Inserir());
    QLineEdit& sigla = linha(tela, u"SIGLAESTADO"_s);
    sigla.setFocus();
    for (QChar c : u"qw"_s) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&sigla, &pressionada);
    }
    linha(tela, u"NOMEESTADO"_s).setFocus();
    EXPECT_EQ(ocorridos, (QStringList{u"saiu QW"_s, u"entrou"_s}));
    EXPECT_EQ(linha(tela, u"NOMEESTADO"_s).text(), u"Estado QW"_s);
    EXPECT_EQ(ds.FieldByName(u"NOMEESTADO").AsString(), u"Estado QW"_s);
}

// A field's button runs the module's routine (which puts the row in edit itself); the module
// hides and shows it again.
TEST_F(TelaCadastro, AFieldsButtonRunsItsRoutineWhileTheModuleShowsIt) {
    TnFrmCad& tela = abrir(u"TTesteDMEstadoBotao"_s);
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    QToolButton* botao = tela.Editor(u"NOMEESTADO"_s)->botao();
    ASSERT_NE(botao, nullptr);
    EXPECT_FALSE(botao->isHidden());
    EXPECT_EQ(tela.Editor(u"SIGLAESTADO"_s)->botao(), nullptr);
    botao->click();
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(linha(tela, u"NOMEESTADO"_s).text(), u"Escolhido"_s);
    ds.Cancel();
    tela.Modulo().EdButtonField(u"NOMEESTADO"_s, false);
    EXPECT_TRUE(botao->isHidden());
    tela.Modulo().EdButtonField(u"NOMEESTADO"_s, true);
    EXPECT_FALSE(botao->isHidden());
}

TEST_F(TelaCadastro, ClosingWithUnsavedChangesAsksFirst) {
    TnFrmCad& tela = abrir();
    tela.Grade()->selectRow(3);
    digitar(linha(tela, u"NOMEESTADO"_s), u"Outro nome"_s);
    ASSERT_EQ(tela.Modulo().nClientDataSet().State(), dsEdit);
    respostas_.responder(u"Cancelar"_s, u"Deseja gravar as alterações?"_s);
    EXPECT_FALSE(tela.close());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsEdit);
    respostas_.responder(u"Não"_s, u"Deseja gravar as alterações?"_s);
    EXPECT_TRUE(tela.close());
    EXPECT_EQ(quantos(u"NOMEESTADO = 'Outro nome'"_s), 0);
}

TEST_F(TelaCadastro, ScreenshotOfTheRegisterOfStates) {
    TnFrmCad& tela = abrir();
    tela.Grade()->selectRow(24);
    QApplication::processEvents();
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QPixmap imagem = tela.grab();
    EXPECT_FALSE(imagem.isNull());
    EXPECT_TRUE(imagem.save(pasta + u"/cadastro-estados.png"_s));
}

}  // namespace
