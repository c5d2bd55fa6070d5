#include "framework/fiscal/ModalidadeFrete.h"

#include "framework/fiscal/FuncoesLctoFis.h"

namespace {

// Stored values (MODALIDADEFRETE) and the indicator codes each layout gives them:
//   stored  meaning                         until 2011   from 2012   from 2018
//   0       freight by a third party        0            2           2
//   1       CIF: hired by the sender        1            0           0
//   2       FOB: hired by the receiver      2            1           1
//   3       own transport of the sender     -            -           3
//   4       own transport of the receiver   -            -           4
//   9       no freight                      9            9           9
// Each list follows the order of its layout's codes.
struct Modalidade {
    int valor;
    const char* descricao;
};
constexpr Modalidade ate2011[] = {{0, "Por conta de terceiros"}, {1, "CIF"}, {2, "FOB"}, {9, "Sem frete"}};
constexpr Modalidade desde2012[] = {{1, "Por conta do emitente"},
                                    {2, "Por conta do destinatário/remetente"},
                                    {0, "Por conta de terceiros"},
                                    {9, "Sem cobrança de frete"}};
constexpr Modalidade desde2018[] = {{1, "Contratação do Frete por conta do Remetente (CIF)"},
                                    {2, "Contratação do Frete por conta do Destinatário (FOB)"},
                                    {0, "Contratação do Frete por conta de Terceiros"},
                                    {3, "Transporte Próprio por conta do Remetente"},
                                    {4, "Transporte Próprio por conta do Destinatário"},
                                    {9, "Sem Ocorrência de Transporte"}};

const QDate inicio2012(2012, 1, 1);
const QDate inicio2018(2018, 1, 1);

bool transporteProprio(int valor) {
    return valor == 3 || valor == 4;
}

}  // namespace

TVorbListaModalidadeFrete TVorbControleModalidadeFrete::GetListaModalidade(const QDate& data,
                                                                           const QString& modelo) {
    const QDate vigencia = data.isValid() ? data : QDate::currentDate();
    const auto lerTabela = [](const auto& tabela) {
        TVorbListaModalidadeFrete lista;
        for (const Modalidade& m : tabela) lista.append({m.valor, QString::fromUtf8(m.descricao)});
        return lista;
    };
    TVorbListaModalidadeFrete lista = vigencia < inicio2012   ? lerTabela(ate2011)
                                      : vigencia < inicio2018 ? lerTabela(desde2012)
                                                              : lerTabela(desde2018);
    if (EhDocumentoTransporte(modelo))
        lista.removeIf([](const TVorbModalidadeFrete& m) { return transporteProprio(m.valor); });
    return lista;
}

bool TVorbControleModalidadeFrete::EhDocumentoTransporte(const QString& modelo) {
    const int tipo = TVorbFuncoes::PegarSintegraEquiModelo(modelo).toInt();
    for (const int transporte : {7, 8, 9, 10, 11, 26, 27, 57, 67})
        if (tipo == transporte) return true;
    return false;
}
