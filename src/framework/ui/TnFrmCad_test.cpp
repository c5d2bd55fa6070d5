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
            .SetName(QStringLiteral("actRegioes"))
            .SetCaption(QStringLiteral("Regiões"))
            .SetHint(QStringLiteral("Abre as regiões"))
            .SetOnExecute([](TnAction& acao) { executadas << acao.Name(); });
        acoes_.Criar()
            .SetName(QStringLiteral("actOculta"))
            .SetCaption(QStringLiteral("Oculta"))
            .SetVisible(false);
        acoes_.Criar()
            .SetName(QStringLiteral("actDesabilitada"))
            .SetCaption(QStringLiteral("Desabilitada"))
            .SetEnabled(false);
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
    d.campo(QStringLiteral("NOMEESTADO"))
        .TipoControle(TnTipoControle::ntcListaMultipla)
        .NomesValores({QStringLiteral("Norte=1"), QStringLiteral("Sul=2"), QStringLiteral("Leste=3")});
});

const RegistroDescricaoModulo descricaoBlocos("TTesteDMEstadoBlocos", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.Caption(QStringLiteral("Estados em blocos"))
        .Detalhe(QStringLiteral("THaskDMMunicipio"), QStringLiteral("SIGLAESTADO"),
                 QStringLiteral("SIGLAESTADO"));
    d.campo(QStringLiteral("NOMEESTADO"))
        .ExpressaoStyle(QStringLiteral("IF(IGUAL(ESTADOBRASIL, 0), \"erro negrito\", \"\")"));
    d.campo(QStringLiteral("CODIGOIBGE"))
        .ExpressaoMask(QStringLiteral("IF(IGUAL(ESTADOBRASIL, 1), \"99\", \"\")"));
    d.campo(QStringLiteral("ALIQICMSINTERNA"))
        .CaptionSeparador(QStringLiteral("ICMS"))
        .GrupoNome(QStringLiteral("Aliquotas"))
        .GrupoLinha(QStringLiteral("Alíquota"))
        .GrupoColuna(QStringLiteral("Interna"));
    d.campo(QStringLiteral("ALIQICMSEXTERNA"))
        .GrupoNome(QStringLiteral("Aliquotas"))
        .GrupoLinha(QStringLiteral("Alíquota"))
        .GrupoColuna(QStringLiteral("Interestadual"));
    d.campo(QStringLiteral("SIMPLESFEDERAL"))
        .CaptionSeparador(QStringLiteral("Simples Nacional"))
        .ExpressaoVisible(QStringLiteral("IGUAL(ESTADOBRASIL, 1)"));
    d.campo(QStringLiteral("ALIQSIMPLESFEDERAL")).ExpressaoVisible(QStringLiteral("IGUAL(ESTADOBRASIL, 1)"));
});

// A register whose value list a rule changes while the screen is open.
class TTesteDMEstadoLista : public THaskDMEstado {};
VORB_REGISTRAR_CLASSE(TTesteDMEstadoLista)

const RegistroDescricaoModulo descricaoLista("TTesteDMEstadoLista", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.campo(QStringLiteral("MASCINSCRESTAD"))
        .NomesValores({QStringLiteral("Antiga=1"), QStringLiteral("Nova=2")});
});

// A register whose name field has a button that runs a routine of the module.
class TTesteDMEstadoBotao : public THaskDMEstado {
  public:
    void DataModuleCreate() override {
        THaskDMEstado::DataModuleCreate();
        RegistrarHandler(QStringLiteral("nClientDataSetNOMEESTADODefIntButtonClick"),
                         TnHandlerCampo([this](TnField& nome) {
                             if (nClientDataSet().State() == dsBrowse) nClientDataSet().Edit();
                             nome.SetAsString(QStringLiteral("Escolhido"));
                         }));
    }
};
VORB_REGISTRAR_CLASSE(TTesteDMEstadoBotao)

const RegistroDescricaoModulo descricaoBotao("TTesteDMEstadoBotao", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.campo(QStringLiteral("NOMEESTADO"))
        .DefOnButtonClick(QStringLiteral("nClientDataSetNOMEESTADODefIntButtonClick"));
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

    TnFrmCad& abrir(const QString& classe = QStringLiteral("THaskDMEstado")) {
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
        return TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("ESTADO"), QStringLiteral("SIGLAESTADO"),
                                                condicao);
    }

    RespostasDialogo respostas_;
    std::unique_ptr<QWidget> tela_;
};

TEST_F(TelaCadastro, TheGridShowsTheRowsAndTheFormTheFieldsOfTheDefinitions) {
    TnFrmCad& tela = abrir();
    ASSERT_NE(dynamic_cast<TnFrmCadGrid*>(&tela), nullptr);
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Estados"));
    ModeloGradeDataSet& grade = tela.Grade()->modelo();
    EXPECT_EQ(grade.rowCount(), 28);  // with the foreign place "EX"
    EXPECT_EQ(grade.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sigla"));
    EXPECT_EQ(grade.index(0, 0).data().toString(), QStringLiteral("AC"));

    CampoEditor& sigla = *tela.Editor(QStringLiteral("SIGLAESTADO"));
    EXPECT_EQ(sigla.rotulo()->text(), QStringLiteral("Sigla"));
    EXPECT_EQ(sigla.controle().toolTip(), QStringLiteral("Informe a sigla do estado"));
    EXPECT_EQ(sigla.texto(), QStringLiteral("AC"));
    EXPECT_EQ(tela.Editor(QStringLiteral("ESTADOBRASIL"))->tipo(), CampoEditor::Tipo::Marca);
    EXPECT_EQ(tela.Editor(QStringLiteral("ALIQICMSINTERNA"))->tipo(), CampoEditor::Tipo::Texto);

    // Choosing a row in the grid moves the module there and the form follows.
    tela.Grade()->selectRow(26);
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("SP"));
    EXPECT_EQ(sigla.texto(), QStringLiteral("SP"));
    EXPECT_EQ(tela.Editor(QStringLiteral("NOMEESTADO"))->texto(), QStringLiteral("São Paulo"));
}

TEST_F(TelaCadastro, TypingIntoTheFormAndPostingStoresTheRow) {
    TnFrmCad& tela = abrir();
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, QStringLiteral("SIGLAESTADO")), QStringLiteral("zz"));
    EXPECT_EQ(linha(tela, QStringLiteral("SIGLAESTADO")).text(), QStringLiteral("ZZ"));
    digitar(linha(tela, QStringLiteral("NOMEESTADO")), QStringLiteral("Zona Estrangeira"));
    // A foreign place: the IBGE code is disabled by the module's rule, on the screen too.
    CampoEditor& ibge = *tela.Editor(QStringLiteral("CODIGOIBGE"));
    EXPECT_TRUE(ibge.isEnabled());
    dynamic_cast<QCheckBox&>(tela.Editor(QStringLiteral("ESTADOBRASIL"))->controle()).click();
    EXPECT_FALSE(ibge.isEnabled());

    ASSERT_TRUE(tela.Gravar());
    EXPECT_EQ(quantos(QStringLiteral(
                  "SIGLAESTADO = 'ZZ' and NOMEESTADO = 'Zona Estrangeira' and ESTADOBRASIL = '0'")),
              1);
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 29);
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsBrowse);
}

TEST_F(TelaCadastro, AValueTheFieldCannotTakeIsRefusedAtTheControlAndTheRowStaysInEdit) {
    TnFrmCad& tela = abrir();
    respostas_.responder(QStringLiteral("Ok"), QStringLiteral("Alíquota ICMS interna"));
    tela.Grade()->selectRow(25);
    digitar(linha(tela, QStringLiteral("ALIQICMSINTERNA")), QStringLiteral("abc"));
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(linha(tela, QStringLiteral("ALIQICMSINTERNA")).text(),
              ds.FieldByName(u"ALIQICMSINTERNA").Text());
    EXPECT_EQ(respostas_.pendentes(), 0);
}

TEST_F(TelaCadastro, AFieldErrorAtPostFocusesTheFieldsControl) {
    TnFrmCad& tela = abrir();
    respostas_.responder(QStringLiteral("Ok"), QStringLiteral("Informe o nome do estado."));
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, QStringLiteral("SIGLAESTADO")), QStringLiteral("XY"));
    EXPECT_FALSE(tela.Gravar());
    EXPECT_EQ(respostas_.pendentes(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(QStringLiteral("NOMEESTADO"))->controle());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsInsert);
}

TEST_F(TelaCadastro, TheModulesFieldStateReachesTheControls) {
    TnFrmCad& tela = abrir();
    TnDMClientDataSet& modulo = tela.Modulo();
    CampoEditor& nome = *tela.Editor(QStringLiteral("NOMEESTADO"));
    modulo.EdEnabledField(QStringLiteral("NOMEESTADO"), false);
    EXPECT_FALSE(nome.isEnabled());
    modulo.EdEnabledField(QStringLiteral("NOMEESTADO"), true);
    EXPECT_TRUE(nome.isEnabled());
    modulo.EdVisibleField(QStringLiteral("MASCINSCRESTAD"), false);
    EXPECT_FALSE(tela.Editor(QStringLiteral("MASCINSCRESTAD"))->isVisible());
    modulo.EdReadOnlyField(QStringLiteral("NOMEESTADO"), true);
    EXPECT_TRUE(dynamic_cast<QLineEdit&>(nome.controle()).isReadOnly());
    EXPECT_EQ(modulo.EdFindFieldControl(QStringLiteral("NOMEESTADO")), &nome.controle());
    modulo.EdFocusedField(QStringLiteral("SIGLAESTADO"));
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(QStringLiteral("SIGLAESTADO"))->controle());
}

TEST_F(TelaCadastro, AListsNewItemsReachItsControlAndTheValueShownStays) {
    TnFrmCad& tela = abrir(QStringLiteral("TTesteDMEstadoLista"));
    TnDMClientDataSet& modulo = tela.Modulo();
    auto& lista = dynamic_cast<QComboBox&>(tela.Editor(QStringLiteral("MASCINSCRESTAD"))->controle());
    TnField& campo = modulo.nClientDataSet().FieldByName(u"MASCINSCRESTAD");
    modulo.nClientDataSet().Edit();
    campo.SetAsString(QStringLiteral("2"));
    campo.Definicao()->SetNomesValores({QStringLiteral("Nova=2"), QStringLiteral("Outra=3")});
    modulo.Ed().Notificar(campo.FieldName(), EdEstado::Aspecto::Items);
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i) itens << lista.itemText(i);
    EXPECT_EQ(itens, (QStringList{QString(), QStringLiteral("Nova"), QStringLiteral("Outra")}));
    EXPECT_EQ(lista.currentData().toString(), QStringLiteral("2"));
    modulo.nClientDataSet().Cancel();
}

TEST_F(TelaCadastro, TheGridWaitsWhileControlsAreDisabled) {
    TnFrmCad& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    ds.DisableControls();
    ds.SetFilter(QStringLiteral("SIGLAESTADO like 'S%'"));
    ds.SetFiltered(true);
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 28);
    ds.EnableControls();
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 3);  // SC, SE, SP
}

TEST_F(TelaCadastro, TheLookupScreenSearchesAndAnswersTheChosenRow) {
    auto* consulta = Nutilform::CriarDM<TnDMClientDataSet>(QStringLiteral("HaskDCEstado"));
    ASSERT_NE(consulta, nullptr);
    TnFrmConsGrid tela(*consulta);
    EXPECT_EQ(tela.LinhasVisiveis(), 28);
    tela.Pesquisa().setText(QStringLiteral("rio"));
    EXPECT_EQ(tela.LinhasVisiveis(), 4);  // EX (Exterior), RJ, RN, RS
    tela.Grade().setCurrentIndex(tela.Grade().model()->index(2, 0));
    ASSERT_TRUE(tela.Escolher());
    EXPECT_EQ(consulta->nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("RN"));

    // Modally, as a link's search button opens it: Enter chooses the first row left.
    vorb::screen_tests::aoAbrirModal([](QWidget& dialogo) {
        QLineEdit* pesquisa = dialogo.findChild<QLineEdit*>();
        pesquisa->setText(QStringLiteral("santa"));
        vorb::screen_tests::teclar(*pesquisa, Qt::Key_Return);
    });
    EXPECT_TRUE(Nutilform::PesquisarConsulta(*consulta, nullptr));
    EXPECT_EQ(consulta->nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("SC"));
}

TEST_F(TelaCadastro, ALargeRegisterOpensWithItsFirstRowsAndReadsMoreAsTheGridScrolls) {
    nDMConexao().StartTransaction();
    for (int codigo = 1; codigo <= 1120; ++codigo)
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) "
                           "values ('SC', :pCodigo, :pNome)"),
            {codigo, QStringLiteral("MUNICÍPIO %1").arg(codigo)});
    nDMConexao().Commit();

    TnFrmCad& tela = abrir(QStringLiteral("THaskDMMunicipio"));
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
    ds.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("SC"));
    ds.FieldByName(u"CODIGOMUNIC").SetAsInteger(5000);
    ds.FieldByName(u"NOMEMUNIC").SetAsString(QStringLiteral("NOVO"));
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
            QStringLiteral("insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) "
                           "values ('SC', :pCodigo, :pNome)"),
            {codigo, QStringLiteral("MUNICÍPIO %1").arg(codigo)});
    nDMConexao().Commit();
    PedidoAbrirClasse pedido;
    pedido.classe = QStringLiteral("THaskDMMunicipio");
    pedido.valores = {{QStringLiteral("SIGLAESTADO"), QStringLiteral("SC")},
                      {QStringLiteral("CODIGOMUNIC"), 580}};
    Nutilform::InstalarTelasGeradas();
    tela_ = Nutilform::CriarTela(pedido);
    auto* tela = dynamic_cast<TnFrmCad*>(tela_.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Editor(QStringLiteral("NOMEMUNIC"))->texto(), QStringLiteral("MUNICÍPIO 580"));
}

TEST_F(TelaCadastro, GroupsBlocksMasksStylesAndDetailsComeFromTheModulesDefinitions) {
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) "
                       "values ('SC', 4205407, 'Florianópolis')"));
    TnFrmCad& tela = abrir(QStringLiteral("TTesteDMEstadoBlocos"));
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();

    auto* icms = filho<TnFraGrupoSeparador>(tela, QStringLiteral("SeparadorALIQICMSINTERNA"));
    ASSERT_NE(icms, nullptr);
    EXPECT_EQ(icms->Titulo(), QStringLiteral("ICMS"));
    EXPECT_FALSE(icms->CheckBoxVisivel());
    auto* bloco = filho<TnControleColuna>(*icms);
    ASSERT_NE(bloco, nullptr);
    EXPECT_EQ(bloco->Colunas(), (QStringList{QStringLiteral("Interna"), QStringLiteral("Interestadual")}));
    EXPECT_EQ(bloco->Controle(QStringLiteral("Alíquota"), QStringLiteral("Interestadual")),
              tela.Editor(QStringLiteral("ALIQICMSEXTERNA")));
    EXPECT_EQ(tela.Editor(QStringLiteral("ALIQICMSEXTERNA"))->rotulo(),
              nullptr);  // the block's titles name it
    // The group's check box folds its area.
    icms->SetCheckBoxVisivel(true);
    icms->SetAberto(false);
    EXPECT_TRUE(icms->Area().isHidden());
    icms->SetAberto(true);

    auto* simples = filho<TnFraGrupoSeparador>(tela, QStringLiteral("SeparadorSIMPLESFEDERAL"));
    ASSERT_NE(simples, nullptr);
    ASSERT_TRUE(ds.Locate(QStringLiteral("SIGLAESTADO"), QStringLiteral("SC")));
    EXPECT_FALSE(simples->isHidden());
    auto& ibge = dynamic_cast<QLineEdit&>(tela.Editor(QStringLiteral("CODIGOIBGE"))->controle());
    EXPECT_EQ(ibge.inputMask(), QStringLiteral("00;_"));  // two optional digits
    EXPECT_EQ(ibge.text(), QStringLiteral("42"));
    EXPECT_TRUE(tela.Editor(QStringLiteral("NOMEESTADO"))->controle().styleSheet().isEmpty());

    // The foreign place: the Simples group has no visible field and goes; the mask and style follow.
    ASSERT_TRUE(ds.Locate(QStringLiteral("SIGLAESTADO"), QStringLiteral("EX")));
    EXPECT_TRUE(simples->isHidden());
    EXPECT_TRUE(ibge.inputMask().isEmpty());
    EXPECT_EQ(tela.Editor(QStringLiteral("NOMEESTADO"))->controle().styleSheet(),
              QStringLiteral("color: #c62828; font-weight: bold"));

    // The municipalities of the state are a page of their own, following the state's row.
    ASSERT_EQ(tela.Detalhes().size(), 1);
    TnFrmCad& municipios = *tela.Detalhes().first();
    EXPECT_EQ(municipios.Grade()->modelo().rowCount(), 0);
    tela.Grade()->selectRow(24);  // SC
    EXPECT_EQ(ds.FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("SC"));
    EXPECT_EQ(municipios.Grade()->modelo().rowCount(), 1);
    // A new municipality takes the state of the master row.
    ASSERT_TRUE(municipios.Inserir());
    EXPECT_EQ(municipios.Editor(QStringLiteral("SIGLAESTADO"))
                  ? municipios.Modulo().nClientDataSet().FieldByName(u"SIGLAESTADO").AsString()
                  : QString(),
              QStringLiteral("SC"));
    ASSERT_TRUE(municipios.Cancelar());

    tela.resize(900, 760);
    const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela.grab().save(pasta + QStringLiteral("/cadastro-blocos.png")));
}

TEST_F(TelaCadastro, AMultipleListTicksItsValuesAndStoresThemJoinedBySemicolons) {
    TTesteDMEstadoOpcoes::inserir = true;
    TnFrmCad& tela = abrir(QStringLiteral("TTesteDMEstadoOpcoes"));
    CampoEditor& editor = *tela.Editor(QStringLiteral("NOMEESTADO"));
    ASSERT_EQ(editor.tipo(), CampoEditor::Tipo::ListaMultipla);
    auto& lista = dynamic_cast<QListWidget&>(editor.controle());
    // The first row's name is no value of the list: shown ticked after the list's items.
    ASSERT_EQ(lista.count(), 4);
    EXPECT_EQ(lista.item(1)->text(), QStringLiteral("Sul"));
    EXPECT_EQ(lista.item(3)->text(), QStringLiteral("Acre"));
    EXPECT_EQ(editor.texto(), QStringLiteral("Acre"));

    // Shown from the stored text: known values ticked, an unknown one kept as a ticked item.
    editor.setTexto(QStringLiteral("3; 1;9"));
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista.item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(editor.texto(), QStringLiteral("1;3;9"));  // in the list's order
    editor.setTexto(QString());
    EXPECT_EQ(editor.texto(), QString());

    // Ticking as a person would stores the values in the list's order.
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, QStringLiteral("SIGLAESTADO")), QStringLiteral("zz"));
    lista.item(2)->setCheckState(Qt::Checked);
    lista.item(0)->setCheckState(Qt::Checked);
    dynamic_cast<QCheckBox&>(tela.Editor(QStringLiteral("ESTADOBRASIL"))->controle()).click();
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"NOMEESTADO").AsString(), QStringLiteral("1;3"));
    ASSERT_TRUE(tela.Gravar());
    EXPECT_EQ(quantos(QStringLiteral("SIGLAESTADO = 'ZZ' and NOMEESTADO = '1;3'")), 1);
}

TEST_F(TelaCadastro, TheModulesOwnCommandsBecomeButtonsAndItCanSwitchOffInsertAndDelete) {
    TTesteDMEstadoOpcoes::executadas.clear();
    TTesteDMEstadoOpcoes::inserir = false;
    TTesteDMEstadoOpcoes::excluir = false;
    TnFrmCad& tela = abrir(QStringLiteral("TTesteDMEstadoOpcoes"));
    auto acao = [&tela](const QString& texto) -> QAction* {
        for (QAction* item : tela.BarraFerramentas().actions())
            if (item->text() == texto) return item;
        return nullptr;
    };
    // The invisible command gets no button; the disabled one a disabled button.
    ASSERT_EQ(tela.AcoesModulo().size(), 2);
    EXPECT_EQ(tela.AcoesModulo()[0]->text(), QStringLiteral("Regiões"));
    EXPECT_EQ(tela.AcoesModulo()[0]->toolTip(), QStringLiteral("Abre as regiões"));
    EXPECT_TRUE(tela.AcoesModulo()[0]->isEnabled());
    EXPECT_FALSE(tela.AcoesModulo()[1]->isEnabled());
    EXPECT_EQ(acao(QStringLiteral("Oculta")), nullptr);
    tela.AcoesModulo()[0]->trigger();
    EXPECT_EQ(TTesteDMEstadoOpcoes::executadas, QStringList{QStringLiteral("actRegioes")});

    // Insert and delete are off: no buttons, and the keys do nothing.
    EXPECT_FALSE(acao(QStringLiteral("Incluir"))->isVisible());
    EXPECT_FALSE(acao(QStringLiteral("Excluir"))->isVisible());
    EXPECT_TRUE(acao(QStringLiteral("Alterar"))->isVisible());
    EXPECT_FALSE(tela.Inserir());
    EXPECT_FALSE(tela.Excluir());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsBrowse);
    EXPECT_EQ(quantos(QStringLiteral("1 = 1")), 28);

    // Asked again as the rows change.
    TTesteDMEstadoOpcoes::inserir = true;
    TTesteDMEstadoOpcoes::excluir = true;
    ASSERT_TRUE(tela.Alterar());
    ASSERT_TRUE(tela.Cancelar());
    EXPECT_TRUE(acao(QStringLiteral("Incluir"))->isVisible());
    EXPECT_TRUE(acao(QStringLiteral("Excluir"))->isVisible());
}

TEST_F(TelaCadastro, AFieldsEnterAndExitHandlersRunAsTheFocusMovesWhileTheRowIsTyped) {
    TnFrmCad& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    QStringList ocorridos;
    // Entering proposes a name from the code; leaving the code sees what was typed in it.
    ds.FieldByName(u"NOMEESTADO").OnEnter = [&](TnField& nome) {
        ocorridos << QStringLiteral("entrou");
        if (nome.IsNull())
            nome.SetAsString(QStringLiteral("Estado ") + ds.FieldByName(u"SIGLAESTADO").AsString());
    };
    ds.FieldByName(u"SIGLAESTADO").OnExit = [&](TnField& sigla) {
        ocorridos << QStringLiteral("saiu ") + sigla.AsString();
    };

    // Browsing, the focus moves without running them.
    linha(tela, QStringLiteral("SIGLAESTADO")).setFocus();
    linha(tela, QStringLiteral("NOMEESTADO")).setFocus();
    EXPECT_TRUE(ocorridos.isEmpty());

    ASSERT_TRUE(tela.Inserir());
    QLineEdit& sigla = linha(tela, QStringLiteral("SIGLAESTADO"));
    sigla.setFocus();
    for (QChar c : QStringLiteral("qw")) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&sigla, &pressionada);
    }
    linha(tela, QStringLiteral("NOMEESTADO")).setFocus();
    EXPECT_EQ(ocorridos, (QStringList{QStringLiteral("saiu QW"), QStringLiteral("entrou")}));
    EXPECT_EQ(linha(tela, QStringLiteral("NOMEESTADO")).text(), QStringLiteral("Estado QW"));
    EXPECT_EQ(ds.FieldByName(u"NOMEESTADO").AsString(), QStringLiteral("Estado QW"));
}

// A field's button runs the module's routine (which puts the row in edit itself); the module
// hides and shows it again.
TEST_F(TelaCadastro, AFieldsButtonRunsItsRoutineWhileTheModuleShowsIt) {
    TnFrmCad& tela = abrir(QStringLiteral("TTesteDMEstadoBotao"));
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    QToolButton* botao = tela.Editor(QStringLiteral("NOMEESTADO"))->botao();
    ASSERT_NE(botao, nullptr);
    EXPECT_FALSE(botao->isHidden());
    EXPECT_EQ(tela.Editor(QStringLiteral("SIGLAESTADO"))->botao(), nullptr);
    botao->click();
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(linha(tela, QStringLiteral("NOMEESTADO")).text(), QStringLiteral("Escolhido"));
    ds.Cancel();
    tela.Modulo().EdButtonField(QStringLiteral("NOMEESTADO"), false);
    EXPECT_TRUE(botao->isHidden());
    tela.Modulo().EdButtonField(QStringLiteral("NOMEESTADO"), true);
    EXPECT_FALSE(botao->isHidden());
}

TEST_F(TelaCadastro, ClosingWithUnsavedChangesAsksFirst) {
    TnFrmCad& tela = abrir();
    tela.Grade()->selectRow(3);
    digitar(linha(tela, QStringLiteral("NOMEESTADO")), QStringLiteral("Outro nome"));
    ASSERT_EQ(tela.Modulo().nClientDataSet().State(), dsEdit);
    respostas_.responder(QStringLiteral("Cancelar"), QStringLiteral("Deseja gravar as alterações?"));
    EXPECT_FALSE(tela.close());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsEdit);
    respostas_.responder(QStringLiteral("Não"), QStringLiteral("Deseja gravar as alterações?"));
    EXPECT_TRUE(tela.close());
    EXPECT_EQ(quantos(QStringLiteral("NOMEESTADO = 'Outro nome'")), 0);
}

TEST_F(TelaCadastro, ScreenshotOfTheRegisterOfStates) {
    TnFrmCad& tela = abrir();
    tela.Grade()->selectRow(24);
    QApplication::processEvents();
    const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QPixmap imagem = tela.grab();
    EXPECT_FALSE(imagem.isNull());
    EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/cadastro-estados.png")));
}

}  // namespace
