#include "testing/TestTables.h"

#include "framework/db/TnDMConexao.h"

void criarTabelasDeTeste() {
    nDMConexao().ExecuteDirect(
        {QStringLiteral(
             "create table TESTEITEM (CODIGOEMPRESA integer not null, CODIGO integer not null, NOME "
             "varchar(20), FLAG char(1), VALOR numeric(18,2), FATOR numeric(18,4), DATA date, QUANDO "
             "timestamp, constraint PKTESTEITEM primary key (CODIGOEMPRESA, CODIGO))"),
         QStringLiteral(
             "create table TESTEFILHO (CODIGO integer not null primary key, CODIGOEMPRESA integer, "
             "CODIGOITEM integer, constraint FKTESTEFILHOITEM foreign key (CODIGOEMPRESA, CODIGOITEM) "
             "references TESTEITEM (CODIGOEMPRESA, CODIGO))")});
}

void inserirItemDeTeste(int codigo, const char* nome) {
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME) values (:pEmpresa, :pCodigo, :pNome)"),
        {1, codigo, QString::fromUtf8(nome)});
}
