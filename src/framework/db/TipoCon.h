#pragma once

// Kind of database server behind the connection, numbered as the SQL branches of the code
// test it with PegarTipoCon: 0 Firebird (the default branch), 3 PostgreSQL. Oracle and
// SQL Server keep their numbers so that branches written for them read naturally, but no
// connection of this system is ever of those kinds.
enum class TipoCon : int { Firebird = 0, Oracle = 1, SqlServer = 2, PostgreSql = 3 };
