#include "framework/registers/HaskDMGrupoProduto.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMGrupoProduto)
VORB_REGISTRAR_ACOES(THaskDMGrupoProduto)

void DeclararHaskDMGrupoProduto(DescricaoModulo& d) {
    d.Tabela(u"GRUPOPRODUTO"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOGRUPOPRODUTO"_s)
        .Caption(u"Grupos de Produtos"_s)
        .CadCons(u"HaskDCGrupoProduto"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa"_s);
    d.campoEmpresa().Visible(false);
    d.inteiro(u"CODIGOGRUPOPRODUTO"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código do grupo; vazio, o próximo código livre da empresa"_s)
        .MinValue(1)
        .MaxLength(9)
        .Colunas(2);
    d.texto(u"DESCRGRUPOPRODUTO"_s, 60)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe a descrição do grupo de produtos"_s)
        .Colunas(6);
    d.inteiroPequeno(u"TIPOGRUPOPRODUTOSINCO"_s)
        .DisplayLabel(u"Tipo de estoque (SINCO)"_s)
        .Hint(u"Informe onde fica o estoque dos produtos do grupo, para o SINCO"_s)
        .NomesValores({u"No próprio estabelecimento=1"_s, u"Em outro estabelecimento=2"_s, u"Diversas=3"_s})
        .MinValue(1)
        .MaxValue(3)
        .Colunas(3);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMGrupoProduto", DeclararHaskDMGrupoProduto);
}  // namespace

void THaskDMGrupoProduto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::registers::preencherEmpresaSelecionada(dataSet);
}

void THaskDMGrupoProduto::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, u"GRUPOPRODUTO"_s, u"CODIGOGRUPOPRODUTO"_s,
                                    {u"CODIGOEMPRESA"_s});
}

void THaskDMGrupoProduto::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    vorb::registers::conferirLigacao(*this, u"CODIGOEMPRESA"_s, u"NOMEEMPRESA"_s,
                                     u"A empresa %1 não está cadastrada."_s);
    vorb::registers::conferirPreenchido(nClientDataSet().FieldByName(u"DESCRGRUPOPRODUTO"),
                                        u"Informe a descrição do grupo de produtos."_s);
}

void THaskDMGrupoProduto::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& grupo = dataSet.FieldByName(u"CODIGOGRUPOPRODUTO");
    vorb::registers::conferirExclusao(u"GRUPOPRODUTO"_s,
                                      {dataSet.FieldByName(u"CODIGOEMPRESA").Value(), grupo.Value()},
                                      u"o grupo de produtos %1 - %2"_s.arg(grupo.AsInteger())
                                          .arg(dataSet.FieldByName(u"DESCRGRUPOPRODUTO").AsString()));
}

void THaskDMGrupoProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, u"Grupos de Produtos"_s, 4);
}
