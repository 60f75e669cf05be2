-- Orders and their customers.
CREATE TABLE customer (
    id INTEGER PRIMARY KEY,
    name VARCHAR(80) NOT NULL,
    "display name" VARCHAR(80),
    balance DECIMAL(10, 2) DEFAULT 0.00
);

/* Every order belongs to one customer. */
CREATE TABLE orders (
    id INTEGER PRIMARY KEY,
    customer_id INTEGER REFERENCES customer (id),
    placed DATE NOT NULL
);

INSERT INTO customer (id, name) VALUES (1, 'O''Brien');

SELECT c.name, COUNT(o.id) AS order_count, SUM(c.balance) / 2
  FROM customer c
  LEFT JOIN orders o ON o.customer_id = c.id
 WHERE c.balance > 100 AND c.name LIKE 'A%'
 GROUP BY c.name
 ORDER BY order_count DESC;

UPDATE customer SET balance = balance * 1.05 WHERE id IN (1, 2, 3);
DELETE FROM orders WHERE placed < DATE '2001-01-01';
