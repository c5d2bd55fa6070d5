#include "framework/fiscal/TnOutraEmpresa.h"

#include <QVariantList>

#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

struct PessoaOutraEmpresa {
    QString nome;
    QString inscricaoFederal;
    bool exterior = false;
};

bool lerPessoa(int codigoPessoa, PessoaOutraEmpresa& pessoa) {
    // Abroad: registration of the foreign kind (4) or a place that is not a Brazilian state.
    auto linha = nDMConexao().ExecuteQuery(
        u"select P.NOMEPESSOA, P.INSCRFEDERAL, case when P.TIPOINSCR = 4 or E.ESTADOBRASIL = '0' "
        "then 1 else 0 end from PESSOA P left join ESTADO E on E.SIGLAESTADO = P.SIGLAESTADO "
        "where P.CODIGOPESSOA = :pPessoa"_s,
        {codigoPessoa});
    if (!linha->next()) return false;
    pessoa.nome = linha->value(0).toString();
    pessoa.inscricaoFederal = linha->value(1).toString().trimmed();
    pessoa.exterior = Nutil::VarToIntDef(linha->value(2), 0) == 1;
    return true;
}

// The person's record, linked to the company first (then the lowest code); 0 when none.
int procurar(int codigoEmpresa, const PessoaOutraEmpresa& pessoa, bool& vinculada) {
    const bool porInscricao = !pessoa.inscricaoFederal.isEmpty();
    auto linha = nDMConexao().ExecuteQuery(
        u"select O.CODIGOOUTEMP, case when V.CODIGOOUTEMP is null then 0 else 1 end from "
        "OUTRAEMPRESA O left join OUTRAEMPEMP V on V.CODIGOOUTEMP = O.CODIGOOUTEMP and "
        "V.CODIGOEMPRESA = :pEmpresa where %1 order by 2 desc, 1"_s.arg(
            porInscricao ? u"O.INSCRFEDERAL = :pChave"_s
                         : u"O.NOMEOUTEMP = :pChave and (O.INSCRFEDERAL is null or "
                           "O.INSCRFEDERAL = '')"_s),
        {codigoEmpresa, porInscricao ? pessoa.inscricaoFederal : pessoa.nome});
    vinculada = false;
    if (!linha->next()) return 0;
    vinculada = Nutil::VarToIntDef(linha->value(1), 0) == 1;
    return Nutil::VarToIntDef(linha->value(0), 0);
}

}  // namespace

TnOutraEmpresa::TnOutraEmpresa(int codigoEmpresa, const QString& tipo)
    : codigoEmpresa_(codigoEmpresa), tipo_(tipo) {}

int TnOutraEmpresa::BuscarCodigoOutraEmpresa(int codigoPessoa) const {
    PessoaOutraEmpresa pessoa;
    if (!lerPessoa(codigoPessoa, pessoa)) return 0;
    bool vinculada = false;
    return procurar(codigoEmpresa_, pessoa, vinculada);
}

int TnOutraEmpresa::BuscarOuInserirOutraEmpresa(int codigoPessoa) {
    PessoaOutraEmpresa pessoa;
    if (!lerPessoa(codigoPessoa, pessoa))
        throw EnError(
            u"Pessoa %1 não cadastrada: não é possível cadastrar a outra empresa."_s.arg(codigoPessoa));
    bool vinculada = false;
    int codigo = procurar(codigoEmpresa_, pessoa, vinculada);
    if (codigo != 0 && vinculada) return codigo;

    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    try {
        if (codigo == 0) {
            codigo = TnDMSQLDataSet::PegarProximoCodigoInt(u"OUTRAEMPRESA"_s, u"CODIGOOUTEMP"_s, QString());
            conexao.Executar(
                u"insert into OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL, DOMICILIADAEXT) "
                "values (:pCodigo, :pNome, :pInscricao, :pExterior)"_s,
                {codigo, pessoa.nome,
                 pessoa.inscricaoFederal.isEmpty() ? QVariant() : QVariant(pessoa.inscricaoFederal),
                 pessoa.exterior ? u"1"_s : u"0"_s});
        }
        conexao.Executar(
            u"insert into OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP) values (:pEmpresa, :pCodigo)"_s,
            {codigoEmpresa_, codigo});
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    return codigo;
}
