#include "testing/TestTables.h"

#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

void criarTabelasDeTeste() {
    nDMConexao().ExecuteDirect(
        {u"create table TESTEITEM (CODIGOEMPRESA integer not null, CODIGO integer not null, NOME "
         "varchar(20), FLAG char(1), VALOR numeric(18,2), FATOR numeric(18,4), DATA date, QUANDO "
         "timestamp, constraint PKTESTEITEM primary key (CODIGOEMPRESA, CODIGO))"_s,
         u"create table TESTEFILHO (CODIGO integer not null primary key, CODIGOEMPRESA integer, "
         "CODIGOITEM integer, constraint FKTESTEFILHOITEM foreign key (CODIGOEMPRESA, CODIGOITEM) "
         "references TESTEITEM (CODIGOEMPRESA, CODIGO))"_s});
}

void inserirItemDeTeste(int codigo, const char* nome) {
    nDMConexao().ExecuteCommand(
        u"insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME) values (:pEmpresa, :pCodigo, :pNome)"_s,
        {1, codigo, QString::fromUtf8(nome)});
}
