#include "framework/fiscal/LeitorOpcao.h"

#include <utility>

LeitorOpcao::LeitorOpcao(vorb::fiscal::TabelaOpcao tabela, QStringList colunas)
    : tabela_(std::move(tabela)), colunas_(std::move(colunas)) {
    if (!colunas_.contains(tabela_.colunaData, Qt::CaseInsensitive)) colunas_ << tabela_.colunaData;
}

LeitorOpcao::~LeitorOpcao() = default;

void LeitorOpcao::SetCodigoEmpresa(int codigoEmpresa) {
    posicao_.empresa = codigoEmpresa;
    LimparChave();
}

void LeitorOpcao::SetCodigoEstab(int codigoEstab) {
    posicao_.estab = codigoEstab;
    LimparChave();
}

void LeitorOpcao::SetDataOpcao(const QDate& data) {
    posicao_.data = data;
    LimparChave();
}

void LeitorOpcao::SetDataInicial(const QDate& data) {
    dataInicial_ = data;
    SetDataOpcao(data);
}

void LeitorOpcao::SetDataFinal(const QDate& data) {
    dataFinal_ = data;
    SetDataOpcao(data);
}

void LeitorOpcao::Posicionar(int codigoEmpresa, int codigoEstab, const QDate& data) {
    posicao_ = {codigoEmpresa, codigoEstab, data};
    LimparChave();
}

void LeitorOpcao::LimparChave() {
    lida_ = false;
    linha_.reset();
}

const std::optional<vorb::fiscal::LinhaOpcao>& LeitorOpcao::linha() {
    if (!lida_ || geracao_ != vorb::fiscal::GeracaoOpcoes()) {
        linha_ = lerLinha(posicao_);
        geracao_ = vorb::fiscal::GeracaoOpcoes();
        lida_ = true;
    }
    return linha_;
}

std::optional<vorb::fiscal::LinhaOpcao> LeitorOpcao::lerLinha(const vorb::fiscal::PosicaoOpcao& posicao) {
    return vorb::fiscal::LerOpcaoVigente(tabela_, posicao, colunas_);
}

bool LeitorOpcao::EhOptante() {
    return linha().has_value();
}

QDate LeitorOpcao::GetDataOpcaoVigente() {
    return data(tabela_.colunaData);
}

QString LeitorOpcao::texto(const QString& coluna) {
    return linha() ? linha()->texto(coluna) : QString();
}

int LeitorOpcao::inteiro(const QString& coluna) {
    return linha() ? linha()->inteiro(coluna) : 0;
}

bool LeitorOpcao::flag(const QString& coluna) {
    return linha() && linha()->flag(coluna);
}

Bcd LeitorOpcao::decimal(const QString& coluna) {
    return linha() ? linha()->decimal(coluna) : Bcd();
}

QDate LeitorOpcao::data(const QString& coluna) {
    return linha() ? linha()->data(coluna) : QDate();
}
