#include "framework/ui/RegistroTelas.h"

#include <QDialog>
#include <QHash>
#include <QWidget>

namespace Nutilform {

namespace {

struct Registro {
    QHash<QString, FabricaTela> proprias;  // key: class name upper case
    FabricaTela generica;
};

Registro& registro() {
    static Registro instancia;
    return instancia;
}

}  // namespace

void RegistrarTela(const QString& classe, FabricaTela fabrica) {
    registro().proprias.insert(classe.toUpper(), std::move(fabrica));
}

void DesregistrarTela(const QString& classe) {
    registro().proprias.remove(classe.toUpper());
}

bool TemTelaPropria(const QString& classe) {
    return registro().proprias.contains(classe.toUpper());
}

void SetFabricaTelaGenerica(FabricaTela fabrica) {
    registro().generica = std::move(fabrica);
}

std::unique_ptr<QWidget> CriarTela(const PedidoAbrirClasse& pedido) {
    const Registro& r = registro();
    const auto propria = r.proprias.constFind(pedido.classe.toUpper());
    if (propria != r.proprias.constEnd() && *propria) return (*propria)(pedido);
    if (r.generica) return r.generica(pedido);
    return nullptr;
}

void ConfirmarTela(QWidget& tela) {
    if (auto* dialogo = dynamic_cast<QDialog*>(tela.window())) dialogo->accept();
}

}  // namespace Nutilform
