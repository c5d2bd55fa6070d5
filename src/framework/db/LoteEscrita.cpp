#include "framework/db/LoteEscrita.h"

#include <QRegularExpression>
#include <algorithm>
#include <exception>

#include "framework/core/Errors.h"
#include "framework/db/TipoCon.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

LoteEscrita::LoteEscrita(int documentosPorTransacao, QStringList tabelasGravadas)
    : tamanho_(std::max(1, documentosPorTransacao)), tabelas_(std::move(tabelasGravadas)) {
    static const QRegularExpression identificador(u"^[A-Za-z][A-Za-z0-9_$]*$"_s);
    for (const QString& tabela : tabelas_)
        if (!identificador.match(tabela).hasMatch())
            throw EnError(u"Nome de tabela inválido: %1"_s.arg(tabela));
}

LoteEscrita::~LoteEscrita() {
    if (aberto_) nDMConexao().RollBack(1);
}

bool LoteEscrita::Gravar(const std::function<void()>& documento,
                         const std::function<void(const QString&)>& falhou) {
    TnDMConexao& conexao = nDMConexao();
    if (!aberto_) {
        conexao.StartTransaction(1);
        aberto_ = true;
    }
    bool gravado = true;
    try {
        conexao.ComSavepoint(documento);
    } catch (const EnError& erro) {
        gravado = false;
        falhou(erro.message());
    } catch (const std::exception& erro) {
        gravado = false;
        falhou(QString::fromUtf8(erro.what()));
    }
    ++gravados_;
    if (!tabelas_.isEmpty() && gravados_ >= 64 && (gravados_ & (gravados_ - 1)) == 0 &&
        conexao.PegarTipoCon() == TipoCon::PostgreSql)
        conexao.Executar(u"ANALYZE "_s + tabelas_.join(u", "_s));
    if (++noLote_ >= tamanho_) Concluir();
    return gravado;
}

void LoteEscrita::Concluir() {
    noLote_ = 0;
    if (!aberto_) return;
    aberto_ = false;
    nDMConexao().Commit(1);
}
