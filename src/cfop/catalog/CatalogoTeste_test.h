#pragma once

// What the tests of the catalogue share: the general registers' fixture, the program's actions
// of this program's member, and rows of the catalogue written by SQL.

#include <QString>
#include <memory>

#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "testing/CadastroTeste_test.h"

class CatalogoTeste : public CadastroTeste {
  protected:
    static std::unique_ptr<TnActionList> acoesDoPrograma() {
        auto lista = std::make_unique<TnActionList>();
        Nutilform::GerarPrincActions(
            *lista, [](TnAction&) {}, TnPerModulos{TnPerModulos::ModuloVorb});
        return lista;
    }

    static void executar(const QString& sql) { nDMConexao().ExecuteCommand(sql); }

    static void inserirGrupo(int grupo) {
        executar(QStringLiteral("insert into GRUOPERACAOFIS (CODIGOGRUOPERACAOFIS, DESCRGRUOPERACAOFIS) "
                                "values (%1, 'Grupo %1')")
                     .arg(grupo));
    }
    // An operation of that group, related to CFOP and to other operations as told.
    static void inserirOperacao(qint64 operacao, int grupo, bool lancaCfop, bool lancaOutraOpe) {
        executar(QStringLiteral(
                     "insert into OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS, "
                     "LANCACFOP, LANCAOPECOMPL, LANCAOUTRAOPE, CLASSIFDESCRI) "
                     "values (%1, 'Operação %1', %2, '%3', '0', '%4', 'Operação %1')")
                     .arg(operacao)
                     .arg(grupo)
                     .arg(lancaCfop ? 1 : 0)
                     .arg(lancaOutraOpe ? 1 : 0));
    }
};
