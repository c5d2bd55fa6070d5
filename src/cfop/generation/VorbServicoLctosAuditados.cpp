#include "cfop/generation/VorbServicoLctosAuditados.h"

#include "framework/core/Errors.h"
#include "framework/db/Nutildb.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// The three families of mark tables; the book ("ENT"/"SAI") completes the name.
enum class Familia { Produto, PisCofins, SubTribut };

QString direcao(int movimento) {
    return movimento == 0 ? u"ENT"_s : u"SAI"_s;
}

QString tabela(Familia familia, const QString& dir) {
    switch (familia) {
        case Familia::Produto:
            return u"AUDITORLCTOFIS%1PRODUTO"_s.arg(dir);
        case Familia::PisCofins:
            return u"AUDITORLCTOFIS%1PISCOFINS"_s.arg(dir);
        case Familia::SubTribut:
            break;
    }
    return u"AUDITORLCTOFIS%1SUBSTRIBUT"_s.arg(dir);
}

QString condicaoItem(int empresa, int estab, qint64 chave, int seq, const QString& dir) {
    using Nutil::ValorParaSQL;
    return u" CODIGOEMPRESA = "_s + ValorParaSQL(empresa) + u" and CODIGOESTAB = "_s + ValorParaSQL(estab) +
           u" and CHAVELCTOFIS"_s + dir + u" = "_s + ValorParaSQL(chave) + u" and SEQ = "_s +
           ValorParaSQL(seq);
}

bool temLinha(Familia familia, const QString& dir, int empresa, int estab, qint64 chave, int seq,
              const QString& marca = QString()) {
    QString condicao = condicaoItem(empresa, estab, chave, seq, dir);
    if (!marca.isEmpty()) condicao += u"  and "_s + marca + u" <> 0"_s;
    return TnDMSQLDataSet::PegarTemRegistro(tabela(familia, dir), u"CODIGOEMPRESA"_s, condicao);
}

void limpar(Familia familia, const QString& dir, const QString& marca, int empresa, int estab, qint64 chave,
            int seq) {
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1, true, false);
    try {
        Nutildb::ExecutarSQLDireto(u" UPDATE %1 SET %2 = 0 where "_s.arg(tabela(familia, dir), marca) +
                                   condicaoItem(empresa, estab, chave, seq, dir));
        conexao.Commit(1);
    } catch (const std::exception& erro) {
        conexao.RollBack(1);
        const auto* erroSistema = dynamic_cast<const EnError*>(&erro);
        throw EnError(u"Erro ao Atualizar Auditoria: "_s +
                      (erroSistema ? erroSistema->message() : QString::fromUtf8(erro.what())));
    }
}

QString textoInsert(Familia familia, int movimento, const QString& marca) {
    const QString dir = direcao(movimento);
    return u" insert into %1 (CODIGOEMPRESA,CODIGOESTAB,CHAVELCTOFIS%2,SEQ,%3) VALUES (%s, %s, %s, %s, "
           "%s)"_s.arg(tabela(familia, dir), dir, marca);
}

QString textoUpdate(Familia familia, int movimento, const QString& marca) {
    const QString dir = direcao(movimento);
    return u" update %1 set %3 = %s where CODIGOEMPRESA = %s and CHAVELCTOFIS%2 = %s and SEQ = %s "_s.arg(
        tabela(familia, dir), dir, marca);
}

const QString ent = u"ENT"_s;
const QString sai = u"SAI"_s;
const QString icms = u"AUDITADOICMS"_s;
const QString ipi = u"AUDITADOIPI"_s;
const QString st = u"AUDITADOST"_s;
const QString pisCofins = u"AUDITADOPISCOFINS"_s;
const QString difal = u"AUDITADODIFAL"_s;
const QString mva = u"AUDITADOSUBTRIB"_s;
const QString pauta = u"AUDITADOPRECOPAUTA"_s;

}  // namespace

TVorbServicoLctosAuditados& TVorbServicoLctosAuditados::GetInstance() {
    static TVorbServicoLctosAuditados instancia;
    return instancia;
}

TVorbServicoLctosAuditados& ServicoLctosAuditados() {
    return TVorbServicoLctosAuditados::GetInstance();
}

#define VORB_TESTE_MARCA(Nome, Fam, Dir, Marca)                                                        \
    bool TVorbServicoLctosAuditados::Nome(int codigoEmpresa, int codigoEstab, qint64 chave, int seq) { \
        return temLinha(Familia::Fam, Dir, codigoEmpresa, codigoEstab, chave, seq, Marca);             \
    }
VORB_TESTE_MARCA(PossuiLctoEntICMSAuditado, Produto, ent, icms)
VORB_TESTE_MARCA(PossuiLctoEntIPIAuditado, Produto, ent, ipi)
VORB_TESTE_MARCA(PossuiLctoEntSTAuditado, Produto, ent, st)
VORB_TESTE_MARCA(PossuiLctoEntPisCofinsAuditado, PisCofins, ent, pisCofins)
VORB_TESTE_MARCA(PossuiLctoEntSubstTribDIFALAuditado, SubTribut, ent, difal)
VORB_TESTE_MARCA(PossuiLctoEntSubstTribMVAAuditado, SubTribut, ent, mva)
VORB_TESTE_MARCA(PossuiLctoEntSubstTribPrecoPauta, SubTribut, ent, pauta)
VORB_TESTE_MARCA(PossuiLctoSaiICMSAuditado, Produto, sai, icms)
VORB_TESTE_MARCA(PossuiLctoSaiIPIAuditado, Produto, sai, ipi)
VORB_TESTE_MARCA(PossuiLctoSaiSTAuditado, Produto, sai, st)
VORB_TESTE_MARCA(PossuiLctoSaiPisCofinsAuditado, PisCofins, sai, pisCofins)
VORB_TESTE_MARCA(PossuiLctoEntProdutoAuditado, Produto, ent, QString())
VORB_TESTE_MARCA(PossuiLctoSaiProdutoAuditado, Produto, sai, QString())
VORB_TESTE_MARCA(PossuiLctoEntProdutoPisCofinsAuditado, PisCofins, ent, QString())
VORB_TESTE_MARCA(PossuiLctoSaiProdutoPisCofinsAuditado, PisCofins, sai, QString())
VORB_TESTE_MARCA(PossuiLctoEntProdutoSubTribAuditado, SubTribut, ent, QString())
VORB_TESTE_MARCA(PossuiLctoEntSubTribAuditado, SubTribut, ent, QString())
VORB_TESTE_MARCA(PossuiLctoSaiProdutoSubTribAuditado, SubTribut, sai, QString())
#undef VORB_TESTE_MARCA

bool TVorbServicoLctosAuditados::PossuiLctoProdutoAuditado(int codigoEmpresa, int codigoEstab, qint64 chave,
                                                           int seq, int mov) {
    return temLinha(Familia::Produto, direcao(mov), codigoEmpresa, codigoEstab, chave, seq);
}

bool TVorbServicoLctosAuditados::PossuiLctoProdutoPisCofinsAuditado(int codigoEmpresa, int codigoEstab,
                                                                    qint64 chave, int seq, int mov) {
    return temLinha(Familia::PisCofins, direcao(mov), codigoEmpresa, codigoEstab, chave, seq);
}

bool TVorbServicoLctosAuditados::PossuiLctoProdutoSubTribAuditado(int codigoEmpresa, int codigoEstab,
                                                                  qint64 chave, int seq, int mov) {
    return temLinha(Familia::SubTribut, direcao(mov), codigoEmpresa, codigoEstab, chave, seq);
}

bool TVorbServicoLctosAuditados::PossuiLctoSubTribAuditado(int codigoEmpresa, int codigoEstab, qint64 chave,
                                                           int seq, const QString& mov) {
    // Only the two books' names reach the statement.
    const QString dir = mov.trimmed().toUpper() == sai ? sai : ent;
    return temLinha(Familia::SubTribut, dir, codigoEmpresa, codigoEstab, chave, seq);
}

#define VORB_LIMPAR_MARCA(Nome, Fam, Dir, Marca)                                                       \
    void TVorbServicoLctosAuditados::Nome(int codigoEmpresa, int codigoEstab, qint64 chave, int seq) { \
        limpar(Familia::Fam, Dir, Marca, codigoEmpresa, codigoEstab, chave, seq);                      \
    }
VORB_LIMPAR_MARCA(AtualizarAuditorEntICMS, Produto, ent, icms)
VORB_LIMPAR_MARCA(AtualizarAuditorEntIPI, Produto, ent, ipi)
VORB_LIMPAR_MARCA(AtualizarAuditorEntST, Produto, ent, st)
VORB_LIMPAR_MARCA(AtualizarAuditorEntPisCofins, PisCofins, ent, pisCofins)
VORB_LIMPAR_MARCA(AtualizarAuditorEntSubTribDIFAL, SubTribut, ent, difal)
VORB_LIMPAR_MARCA(AtualizarAuditorEntSubTribMVA, SubTribut, ent, mva)
VORB_LIMPAR_MARCA(AtualizarAuditorEntSubTribPrecoPauta, SubTribut, ent, pauta)
VORB_LIMPAR_MARCA(AtualizarAuditorSaiICMS, Produto, sai, icms)
VORB_LIMPAR_MARCA(AtualizarAuditorSaiIPI, Produto, sai, ipi)
VORB_LIMPAR_MARCA(AtualizarAuditorSaiST, Produto, sai, st)
VORB_LIMPAR_MARCA(AtualizarAuditorSaiPisCofins, PisCofins, sai, pisCofins)
VORB_LIMPAR_MARCA(AtualizarAuditorSaiSubTribMVA, SubTribut, sai, mva)
VORB_LIMPAR_MARCA(AtualizarAuditorSaiSubTribPrecoPauta, SubTribut, sai, pauta)
#undef VORB_LIMPAR_MARCA

QString TVorbServicoLctosAuditados::GetSqlInsertProdutoAuditoriaICMS(int m) {
    return textoInsert(Familia::Produto, m, icms);
}
QString TVorbServicoLctosAuditados::GetSqlUpdateProdutoAuditoriaICMS(int m) {
    return textoUpdate(Familia::Produto, m, icms);
}
QString TVorbServicoLctosAuditados::GetSqlInsertProdutoAuditoriaIPI(int m) {
    return textoInsert(Familia::Produto, m, ipi);
}
QString TVorbServicoLctosAuditados::GetSqlUpdateProdutoAuditoriaIPI(int m) {
    return textoUpdate(Familia::Produto, m, ipi);
}
QString TVorbServicoLctosAuditados::GetSqlInsertProdutoAuditoriaPisCofins(int m) {
    return textoInsert(Familia::PisCofins, m, pisCofins);
}
QString TVorbServicoLctosAuditados::GetSqlUpdateProdutoAuditoriaPisCofins(int m) {
    return textoUpdate(Familia::PisCofins, m, pisCofins);
}
QString TVorbServicoLctosAuditados::GetSqlInsertSubTribDIFAL() {
    return textoInsert(Familia::SubTribut, 0, difal);
}
QString TVorbServicoLctosAuditados::GetSqlUpdateSubTribDIFAL() {
    return textoUpdate(Familia::SubTribut, 0, difal);
}
QString TVorbServicoLctosAuditados::GetSqlInsertSubTribMVA(int m) {
    return textoInsert(Familia::SubTribut, m, mva);
}
QString TVorbServicoLctosAuditados::GetSqlUpdateSubTribMVA(int m) {
    return textoUpdate(Familia::SubTribut, m, mva);
}
QString TVorbServicoLctosAuditados::GetSqlInsertSubTribPrecoPauta(int m) {
    return textoInsert(Familia::SubTribut, m, pauta);
}
QString TVorbServicoLctosAuditados::GetSqlUpdateSubTribPrecoPauta(int m) {
    return textoUpdate(Familia::SubTribut, m, pauta);
}
