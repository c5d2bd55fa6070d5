#include "framework/db/LoteEscrita.h"

#include <algorithm>
#include <exception>

#include "framework/core/Errors.h"
#include "framework/db/TnDMConexao.h"

LoteEscrita::LoteEscrita(int documentosPorTransacao) : tamanho_(std::max(1, documentosPorTransacao)) {}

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
    if (++noLote_ >= tamanho_) Concluir();
    return gravado;
}

void LoteEscrita::Concluir() {
    noLote_ = 0;
    if (!aberto_) return;
    aberto_ = false;
    nDMConexao().Commit(1);
}
