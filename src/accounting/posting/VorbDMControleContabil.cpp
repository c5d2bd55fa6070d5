#include "accounting/posting/VorbDMControleContabil.h"

#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {
const TabelaCtb tabelaVazia;
}

const TabelaCtb* TVorbDMControleContabil::ler(int empresa, int tabela) {
    const QString chave = QString::number(empresa) + u';' + QString::number(tabela);
    if (const auto it = tabelas_.constFind(chave); it != tabelas_.constEnd()) return &it.value();
    TabelaCtb lida;
    {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select FORMATABCTBFIS from TABELACTBFIS where CODIGOEMPRESA = :pEmpresa and CODIGOTABCTBFIS = :pTabela"_s,
            {empresa, tabela});
        if (cursor->next()) lida.Forma = cursor->value(0).toInt();
    }
    if (lida.Forma != 0) {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOTABCTBFIS, SEQ, CODIGOESTAB, ORIGEMCONTACTB, NATURLCTOCTB, CONTACTB, "
            u"CODIGOHISTCTB, "
            "COMPLHISTCTB, COMPLHISTCTBINFORMAR, REGRAVALORLCTOCTB, MODOINFORMARGERENCIAL, EXIGERATEIO "
            "from TABELACTBFISLCTOCTB where CODIGOEMPRESA = :pEmpresa and CODIGOTABCTBFIS = :pTabela order by SEQ"_s,
            {empresa, tabela});
        while (cursor->next()) {
            LinhaTabelaCtb l;
            l.CodigoTabCtbFis = cursor->value(0).toInt();
            l.Seq = cursor->value(1).toInt();
            l.CodigoEstab = cursor->value(2).toInt();
            l.OrigemContaCtb = cursor->value(3).toInt();
            l.NaturLctoCtb = cursor->value(4).toInt();
            l.ContaCtb = cursor->value(5).toLongLong();
            l.CodigoHistCtb = cursor->value(6);
            l.ComplHistCtb = cursor->value(7).toString();
            l.ComplHistCtbInformar = cursor->value(8).toString().trimmed();
            l.RegraValorLctoCtb = cursor->value(9).toString().trimmed();
            l.ModoInformarGerencial = cursor->value(10).toString().trimmed();
            l.ExigeRateio = cursor->value(11).toString().trimmed();
            lida.Linhas.push_back(l);
        }
    }
    return &tabelas_.insert(chave, lida).value();
}

bool TVorbDMControleContabil::CarregarTabelaCtb(int empresa, int tabela) {
    atual_ = ler(empresa, tabela);
    if (atual_->Linhas.empty()) {
        atual_ = &tabelaVazia;
        return false;
    }
    return true;
}

bool TVorbDMControleContabil::TemCampoInformar(int empresa, int tabela) {
    for (const LinhaTabelaCtb& l : ler(empresa, tabela)->Linhas)
        if (l.ModoInformarGerencial == u"0"_s || l.ComplHistCtbInformar == u"1"_s) return true;
    return false;
}

bool TVorbDMControleContabil::EhTabelaAnalitica(int empresa, int tabela) {
    return ler(empresa, tabela)->Forma == 1;
}

bool TVorbDMControleContabil::ChecarTabelaCtbEstabDist(int empresa, int tabela) {
    for (const LinhaTabelaCtb& l : Vorbdmcontrolecontabil_u::ControleContabil().ler(empresa, tabela)->Linhas)
        if (l.CodigoEstab != 0) return true;
    return false;
}

void TVorbDMControleContabil::Limpar() {
    tabelas_.clear();
    atual_ = &tabelaVazia;
}

TVorbDMControleContabil& Vorbdmcontrolecontabil_u::ControleContabil() {
    static TVorbDMControleContabil controle;
    return controle;
}
