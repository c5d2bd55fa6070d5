#pragma once

// What the tests of the option and other-operation records share: company 1 with an
// establishment in SC (1) and one in SP (2), the selection on establishment 1, a small tax
// register; the establishment cache starts empty.

#include <QDate>
#include <QString>
#include <QVariant>

#include "framework/data/Selecao.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ControleEstab.h"
#include "testing/CadastroTeste_test.h"

class OpcoesTeste : public CadastroTeste {
  protected:
    // Tax codes of the register: IPI monthly and ten-day, ISSQN monthly and fortnightly, and a
    // state code.
    static constexpr int IpiMensal = 1001;
    static constexpr int IpiDecendial = 1002;
    static constexpr int IssMensal = 2001;
    static constexpr int IssQuinzenal = 2002;
    static constexpr int IcmsEstadual = 3001;

    void SetUp() override {
        CadastroTeste::SetUp();
        ControleEstab().LimparChave();
        inserirEmpresa(1, QStringLiteral("ALFA"));
        inserirEstab(1, 1, QStringLiteral("Matriz"), QStringLiteral("SC"));
        inserirEstab(1, 2, QStringLiteral("Filial"), QStringLiteral("SP"));
        inserirImposto(IpiMensal, QStringLiteral("1.03"), 5);
        inserirImposto(IpiDecendial, QStringLiteral("1.03"), 3);
        inserirImposto(IssMensal, QStringLiteral("3"), 5);
        inserirImposto(IssQuinzenal, QStringLiteral("3"), 4);
        inserirImposto(IcmsEstadual, QStringLiteral("2.01"), 5);
        selecionar(1, 1);
    }

    static void selecionar(int empresa, int estab) {
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
    }

    static void inserirImposto(int codigo, const QString& grupo, const QVariant& periodo) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, PERIODOAPURACAO) "
                "values (:pCodigo, 1, :pGrupo, :pPeriodo)"),
            {codigo, grupo, periodo});
    }

    // An assessed period of the tax kind (2 ISSQN, 10 IPI) of establishment 1.
    static void inserirApuracao(int tipoImposto, const QDate& inicio, const QDate& fim) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                "DATAFINAL, CODIGOUSUARIO, DATAHORAUSUARIO) values (1, 1, :pTipo, :pInicio, :pFim, 1, "
                ":pAgora)"),
            {tipoImposto, inicio, fim, QDateTime(fim.addDays(5), QTime(10, 0))});
    }

    static QDate dia(int ano, int mes, int d) { return QDate(ano, mes, d); }
};
