#pragma once

// Two small tables for the tests of the database layer itself: TESTEITEM (company, code, name,
// flag, value, factor, date, timestamp; key PKTESTEITEM) and TESTEFILHO, whose rows reference
// TESTEITEM through FKTESTEFILHOITEM.
void criarTabelasDeTeste();

// Inserts a TESTEITEM row of company 1.
void inserirItemDeTeste(int codigo, const char* nome = "x");
